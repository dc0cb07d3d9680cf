/*
 * Pins the frequency limits of the contest bands and the table that describes them. One test
 * probes bandOfKHz on and just outside every band edge; the other walks kContestBands in its
 * stored order, so a moved row fails as surely as a changed text.
 */
#include "quenlo_engine.h"

#include <gtest/gtest.h>

#include <optional>

namespace quenlo {
namespace {

TEST(BandOfKHz, EdgesBelongToTheBandAndTheirNeighboursToNone) {
    using B = ContestBand;
    struct Case {
        int kHz;
        std::optional<ContestBand> band;
    };
    // Four rows a band: 13999 gives none, 14000 and 14350 give Band20m, 14351 gives none again.
    // Zero and a negative frequency must find no band either.
    const Case cases[] = {
        {.kHz = 1799, .band = {}},
        {.kHz = 1800, .band = B::Band160m},
        {.kHz = 2000, .band = B::Band160m},
        {.kHz = 2001, .band = {}},
        {.kHz = 3499, .band = {}},
        {.kHz = 3500, .band = B::Band80m},
        {.kHz = 3800, .band = B::Band80m},
        {.kHz = 3801, .band = {}},
        {.kHz = 6999, .band = {}},
        {.kHz = 7000, .band = B::Band40m},
        {.kHz = 7200, .band = B::Band40m},
        {.kHz = 7201, .band = {}},
        {.kHz = 13999, .band = {}},
        {.kHz = 14000, .band = B::Band20m},
        {.kHz = 14350, .band = B::Band20m},
        {.kHz = 14351, .band = {}},
        {.kHz = 20999, .band = {}},
        {.kHz = 21000, .band = B::Band15m},
        {.kHz = 21450, .band = B::Band15m},
        {.kHz = 21451, .band = {}},
        {.kHz = 27999, .band = {}},
        {.kHz = 28000, .band = B::Band10m},
        {.kHz = 29700, .band = B::Band10m},
        {.kHz = 29701, .band = {}},
        {.kHz = 0, .band = {}},
        {.kHz = -1800, .band = {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bandOfKHz(c.kHz), c.band) << c.kHz << " kHz";
}

TEST(ContestBands, NamesAndCategoryPiecesInTheContestsOrder) {
    std::string names;
    std::string pieces;
    for (const ContestBandInfo& info : kContestBands) {
        names += std::string(info.name) + ",";
        // Each piece carries its own trailing blank, so pieces can be joined without a separator.
        pieces += info.categoryPiece;
    }
    EXPECT_EQ(names, "160m,80m,40m,20m,15m,10m,");
    EXPECT_EQ(pieces, "160M 80M 40M 20M 15M 10M ");
    // Looks a row up by its enum value, which the loop above does not exercise.
    EXPECT_EQ(infoOf(ContestBand::Band20m).name, "20m");
}

} // namespace
} // namespace quenlo
