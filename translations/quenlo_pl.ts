<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ConvertCommand</name>
    <message>
        <source>Try &apos;quenlo-convert --help&apos; for more information.
</source>
        <translation>Więcej informacji: „quenlo-convert --help”.
</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>An I/O failure: %1 is the description of what failed.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <extracomment>%1 is the system&apos;s words for the failure.</extracomment>
        <translation>błąd zapisu: %1</translation>
    </message>
    <message>
        <source>band</source>
        <extracomment>The summary table&apos;s headings, each over a column; the numbers line up under their ends.</extracomment>
        <translation>pasmo</translation>
    </message>
    <message>
        <source>QSOs</source>
        <translation>łączności</translation>
    </message>
    <message>
        <source>dupes</source>
        <translation>duplikaty</translation>
    </message>
    <message>
        <source>points</source>
        <translation>punkty</translation>
    </message>
    <message>
        <source>multipliers</source>
        <translation>mnożniki</translation>
    </message>
    <message>
        <source>total</source>
        <extracomment>The summary table&apos;s last row, the sum of the bands.</extracomment>
        <translation>razem</translation>
    </message>
    <message>
        <source>claimed score: %1</source>
        <extracomment>The summary&apos;s last line; %1 is the claimed score.</extracomment>
        <translation>deklarowany wynik: %1</translation>
    </message>
    <message>
        <source>claimed score: not computed: %1</source>
        <extracomment>The summary&apos;s last line; %1 says why.</extracomment>
        <translation>deklarowany wynik: nie obliczono: %1</translation>
    </message>
    <message>
        <source>LISTING</source>
        <extracomment>The argument&apos;s name in the help, as in &quot;Usage: quenlo-convert [options] LISTING&quot;.</extracomment>
        <translation>LISTING</translation>
    </message>
    <message>
        <source>The listing the logger saved, an ADIF file or another logger&apos;s Cabrillo log.</source>
        <translation>Listing zapisany przez program logujący, plik ADIF albo log Cabrillo innego programu.</translation>
    </message>
    <message>
        <source>no LISTING and no options</source>
        <translation>brak LISTINGU i opcji</translation>
    </message>
    <message>
        <source>Usage: quenlo-convert [options] LISTING</source>
        <extracomment>The help&apos;s first line; &quot;Usage:&quot; and &quot;[options]&quot; as Qt&apos;s own help says them.</extracomment>
        <translation>Sposób użycia: quenlo-convert [opcje] LISTING</translation>
    </message>
    <message>
        <source>one LISTING only, not %1</source>
        <extracomment>%1 is how many were given.</extracomment>
        <translation>tylko jeden LISTING, a nie %1</translation>
    </message>
    <message>
        <source>--check needs a LISTING</source>
        <translation>--check wymaga LISTINGU</translation>
    </message>
    <message>
        <source>no LISTING to convert</source>
        <translation>brak LISTINGU do konwersji</translation>
    </message>
    <message>
        <source>--cty needs a FILE</source>
        <translation>--cty wymaga PLIKU</translation>
    </message>
    <message>
        <source>--summary needs --call: the score depends on the station</source>
        <translation>--summary wymaga --call: wynik zależy od stacji</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Joins the last of the choices an option takes to the others: &quot;rtty, mixed, cw or phone&quot;.</extracomment>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>--%1 takes %2, not &apos;%3&apos;</source>
        <extracomment>%1 is the option&apos;s name, %2 the words it takes, %3 what was given.</extracomment>
        <translation>--%1 przyjmuje %2, a nie „%3”</translation>
    </message>
    <message>
        <source>Call sign used in the contest; taken in upper case. 3 to 13 letters A to Z, digits and &quot;/&quot;, with a letter and a digit among them.</source>
        <translation>Znak wywoławczy używany w zawodach; brany wielkimi literami. Od 3 do 13 liter od A do Z, cyfr i „/”, w tym co najmniej jedna litera i jedna cyfra.</translation>
    </message>
    <message>
        <source>CALL</source>
        <extracomment>The value of --call in the help.</extracomment>
        <translation>ZNAK</translation>
    </message>
    <message>
        <source>Claimed score, digits only; 0 when not given, as in the window.</source>
        <translation>Deklarowany wynik, same cyfry; 0, gdy nie podano, jak w oknie.</translation>
    </message>
    <message>
        <source>SCORE</source>
        <extracomment>The value of --score in the help.</extracomment>
        <translation>WYNIK</translation>
    </message>
    <message>
        <source>Name and surname.</source>
        <translation>Imię i nazwisko.</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>The value of --name in the help.</extracomment>
        <translation>NAZWISKO</translation>
    </message>
    <message>
        <source>E-mail address.</source>
        <translation>Adres e-mail.</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <extracomment>The value of --email in the help.</extracomment>
        <translation>ADRES</translation>
    </message>
    <message>
        <source>First address line.</source>
        <translation>Pierwszy wiersz adresu.</translation>
    </message>
    <message>
        <source>STREET</source>
        <extracomment>The value of --street in the help.</extracomment>
        <translation>ULICA</translation>
    </message>
    <message>
        <source>Second address line; left out when empty.</source>
        <translation>Drugi wiersz adresu; pomijany, gdy pusty.</translation>
    </message>
    <message>
        <source>CITY</source>
        <extracomment>The value of --city in the help.</extracomment>
        <translation>MIASTO</translation>
    </message>
    <message>
        <source>Third address line; left out when empty.</source>
        <translation>Trzeci wiersz adresu; pomijany, gdy pusty.</translation>
    </message>
    <message>
        <source>COUNTRY</source>
        <extracomment>The value of --country in the help.</extracomment>
        <translation>KRAJ</translation>
    </message>
    <message>
        <source>Calls of all operators, separated by blanks; needed with --operator multi.</source>
        <translation>Znaki wszystkich operatorów, oddzielone spacjami; wymagane z --operator multi.</translation>
    </message>
    <message>
        <source>CALLS</source>
        <extracomment>The value of --operators in the help.</extracomment>
        <translation>ZNAKI</translation>
    </message>
    <message>
        <source>One soapbox line; repeat it for more lines.</source>
        <translation>Jeden wiersz uwag (soapbox); powtórz dla kolejnych wierszy.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>The value of --soapbox in the help.</extracomment>
        <translation>TEKST</translation>
    </message>
    <message>
        <source>Operator class: single (the default) or multi.</source>
        <translation>Klasa operatora: single (domyślnie) lub multi.</translation>
    </message>
    <message>
        <source>CLASS</source>
        <extracomment>The value of --operator in the help.</extracomment>
        <translation>KLASA</translation>
    </message>
    <message>
        <source>Send the log as a check log: the category is CHECKLOG.</source>
        <translation>Wyślij log jako log kontrolny: kategoria CHECKLOG.</translation>
    </message>
    <message>
        <source>Mode: rtty (the RTTY contest), or mixed (the default), cw or phone (the CW/SSB contest).</source>
        <translation>Emisja: rtty (zawody RTTY) albo mixed (domyślnie), cw lub phone (zawody CW/SSB).</translation>
    </message>
    <message>
        <source>MODE</source>
        <extracomment>The value of --mode in the help.</extracomment>
        <translation>EMISJA</translation>
    </message>
    <message>
        <source>Band scope: all (the default), three or single.</source>
        <translation>Zakres pasm: all (domyślnie), three lub single.</translation>
    </message>
    <message>
        <source>SCOPE</source>
        <extracomment>The value of --bands in the help.</extracomment>
        <translation>ZAKRES</translation>
    </message>
    <message>
        <source>Power: high (the default), low or qrp.</source>
        <translation>Moc: high (domyślnie), low lub qrp.</translation>
    </message>
    <message>
        <source>POWER</source>
        <extracomment>The value of --power in the help.</extracomment>
        <translation>MOC</translation>
    </message>
    <message>
        <source>A band of --bands three or single: %1; repeat it.</source>
        <extracomment>%1 lists the bands.</extracomment>
        <translation>Pasmo dla --bands three lub single: %1; powtórz dla kolejnych pasm.</translation>
    </message>
    <message>
        <source>BAND</source>
        <extracomment>The value of --band in the help.</extracomment>
        <translation>PASMO</translation>
    </message>
    <message>
        <source>Province of a home station, required for a call sign starting SN, SO, SP, SQ, SR, 3Z or HF: an item of the window&apos;s list such as &quot;R - Mazowieckie&quot;, its letter alone (&quot;R&quot;) or its name (&quot;Mazowieckie&quot;), in either case. Its letter goes into every QSO line.</source>
        <translation>Województwo stacji krajowej, wymagane dla znaku zaczynającego się od SN, SO, SP, SQ, SR, 3Z lub HF: pozycja z listy okna, np. „R - Mazowieckie”, sama jej litera („R”) lub nazwa („Mazowieckie”), wielkimi lub małymi literami. Jego litera trafia do każdej łączności w logu.</translation>
    </message>
    <message>
        <source>PROVINCE</source>
        <extracomment>The value of --province in the help.</extracomment>
        <translation>WOJEWÓDZTWO</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Wyświetl tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Wyświetl wersję i zakończ.</translation>
    </message>
    <message>
        <source>Check the listing for lines a log checker would drop or misread.</source>
        <translation>Sprawdź listing pod kątem wierszy, które sprawdzanie logów odrzuci lub źle odczyta.</translation>
    </message>
    <message>
        <source>Print the QSOs, duplicates, points and multipliers by band and the claimed score; needs --call.</source>
        <translation>Wypisz łączności, duplikaty, punkty i mnożniki według pasm oraz deklarowany wynik; wymaga --call.</translation>
    </message>
    <message>
        <source>The country file (cty.csv) that places a home station&apos;s worked calls; by default cty.csv in Quenlo&apos;s data folder, else the system&apos;s.</source>
        <translation>Plik krajów (cty.csv), który mówi, gdzie są stacje zrobione przez stację krajową; domyślnie cty.csv w folderze danych Quenlo, a bez niego systemowy.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of --cty in the help, and in &quot;--cty needs a FILE&quot;.</extracomment>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>--operator multi goes with --mode mixed or rtty: the multi-operator category is mixed</source>
        <translation>--operator multi łączy się z --mode mixed lub rtty: kategoria wielu operatorów jest mieszana</translation>
    </message>
    <message>
        <source>--bands %1 needs --operator single: multi-operator entries are all-band</source>
        <extracomment>%1 is the word given to --bands.</extracomment>
        <translation>--bands %1 wymaga --operator single: zgłoszenia wielu operatorów obejmują wszystkie pasma</translation>
    </message>
    <message>
        <source>--bands %1 does not go with --mode rtty: RTTY entries are all-band</source>
        <extracomment>%1 is the word given to --bands.</extracomment>
        <translation>--bands %1 nie łączy się z --mode rtty: zgłoszenia RTTY obejmują wszystkie pasma</translation>
    </message>
    <message>
        <source>--bands three goes with --mode mixed: the three-band category is mixed</source>
        <translation>--bands three łączy się z --mode mixed: kategoria trzech pasm jest mieszana</translation>
    </message>
    <message>
        <source>the contest has no category for --mode %1 with --power qrp and --bands all; use --power high or low</source>
        <extracomment>%1 is the word given to --mode.</extracomment>
        <translation>zawody nie mają kategorii dla --mode %1 z --power qrp i --bands all; użyj --power high lub low</translation>
    </message>
    <message>
        <source>--band takes %1, not &apos;%2&apos;</source>
        <extracomment>%1 lists the bands, %2 is what was given.</extracomment>
        <translation>--band przyjmuje %1, a nie „%2”</translation>
    </message>
    <message>
        <source>--score takes digits only, not &apos;%1&apos;</source>
        <extracomment>%1 is what was given.</extracomment>
        <translation>--score przyjmuje tylko cyfry, a nie „%1”</translation>
    </message>
    <message>
        <source>the home call sign %1 needs --province: the province&apos;s letter (%2) or its name</source>
        <extracomment>%1 is the call sign, %2 lists the province letters.</extracomment>
        <translation>krajowy znak %1 wymaga --province: litery województwa (%2) lub jego nazwy</translation>
    </message>
    <message>
        <source>--province takes a province&apos;s letter (%1), its name or an item such as &quot;R - Mazowieckie&quot;, not &apos;%2&apos;</source>
        <extracomment>%1 lists the province letters, %2 is what was given.</extracomment>
        <translation>--province przyjmuje literę województwa (%1), jego nazwę lub pozycję listy, np. „R - Mazowieckie”, a nie „%2”</translation>
    </message>
    <message>
        <source>continents: %1</source>
        <extracomment>The summary&apos;s line of the RTTY contest&apos;s third factor; %1 is the number of continents.</extracomment>
        <translation>kontynenty: %1</translation>
    </message>
    <message>
        <source>warning: the claimed score is not computed, and the log claims %1: %2</source>
        <extracomment>quenlo-convert&apos;s warning; %1 is what the log claims, %2 why the score is not computed.</extracomment>
        <translation>ostrzeżenie: deklarowany wynik nie został obliczony, a log deklaruje %1: %2</translation>
    </message>
    <message>
        <source>--explain goes with --summary: it tells why QSOs of the summary score nothing</source>
        <translation>--explain łączy się z --summary: mówi, dlaczego łączności podsumowania nie dają punktów</translation>
    </message>
    <message>
        <source>
Converts the ASCII listing that a contest logger saves for the SPDX Contest into a
Cabrillo log, as Quenlo&apos;s window does. The log is written beside the listing, named
after the call sign with the extension .cbr, and its path is printed. LISTING may
also be an ADIF file (.adi) or another logger&apos;s Cabrillo log, wherever a listing is.

With --check, reports every listing line that a log checker would drop or misread,
one a line as LISTING:LINE: message. With no entry option besides --mode, it only
checks and writes nothing; with entry options, the findings go to stderr and the log
is written as well.

The claimed score is computed from the listing by the contest&apos;s rules when --score is
0 or not given; a home station&apos;s score needs the country file (cty.csv). With
--summary, prints the QSOs, duplicates, points and multipliers by band and the claimed
score, and writes nothing; with any of --name, --email, --street, --city, --country,
--operators or --soapbox, the log is written as well and the summary goes to stderr.
With --explain as well, a line LISTING:LINE: scores nothing: follows the summary for
each QSO that scores nothing, with every reason why.

Only regular files are read: a folder, a pipe or a device as the listing or the country
file is refused before a byte of it is read.

Exit status: 0 written, checked clean or summed up; 1 entry problem, or findings of a
check alone; 2 usage error; 3 I/O failure (a listing or a country file named with --cty
that cannot be read, a listing that changed while it was checked, a log that cannot be
written, or output that cannot be written).</source>
        <translation>
Przekształca listing ASCII, który program logujący zapisuje dla zawodów SPDX Contest,
w log Cabrillo, tak jak okno Quenlo. Log zostaje zapisany obok listingu, pod nazwą
znaku wywoławczego z rozszerzeniem .cbr, a jego ścieżka zostaje wypisana. LISTING
może też być plikiem ADIF (.adi) albo logiem Cabrillo innego programu, wszędzie tam,
gdzie listing.

Z --check zgłasza każdy wiersz listingu, który sprawdzanie logów odrzuci lub źle
odczyta, po jednym w wierszu jako LISTING:WIERSZ: komunikat. Bez opcji zgłoszenia
poza --mode tylko sprawdza i niczego nie zapisuje; z opcjami zgłoszenia uwagi idą
na stderr, a log także zostaje zapisany.

Deklarowany wynik jest obliczany z listingu według regulaminu zawodów, gdy --score
wynosi 0 lub nie został podany; wynik stacji krajowej wymaga pliku krajów (cty.csv).
Z --summary wypisuje łączności, duplikaty, punkty i mnożniki według pasm oraz
deklarowany wynik i niczego nie zapisuje; z którąkolwiek z opcji --name, --email,
--street, --city, --country, --operators lub --soapbox log także zostaje zapisany,
a podsumowanie idzie na stderr. Z --explain po podsumowaniu następuje jeszcze wiersz
LISTING:WIERSZ: nie daje punktów: dla każdej łączności, która nie daje punktów,
z każdym powodem.

Czytane są tylko zwykłe pliki: folder, potok lub urządzenie podane jako listing lub
plik krajów zostaje odrzucone, zanim zostanie odczytany choćby bajt.

Kod wyjścia: 0 zapisano, sprawdzono bez uwag lub podsumowano; 1 błąd zgłoszenia albo
uwagi samego sprawdzania; 2 błąd użycia; 3 błąd wejścia-wyjścia (listing lub plik
krajów podany w --cty, którego nie można odczytać, listing zmieniony w czasie
sprawdzania, log, którego nie można zapisać, albo wyjście, którego nie można wypisać).</translation>
    </message>
    <message>
        <source>With --summary: after the summary, a line for each QSO that scores nothing, LISTING:LINE: scores nothing: and why.</source>
        <translation>Z --summary: po podsumowaniu wiersz dla każdej łączności, która nie daje punktów, LISTING:WIERSZ: nie daje punktów: i dlaczego.</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the reasons of one QSO line in quenlo-convert --explain.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>scores nothing: %1</source>
        <extracomment>quenlo-convert --explain: %1 is every reason a QSO line scores nothing for.</extracomment>
        <translation>nie daje punktów: %1</translation>
    </message>
    <message>
        <source>The listing changed while quenlo-convert was checking it: run it again</source>
        <extracomment>A terminal has no Convert button to press again.</extracomment>
        <translation>Listing zmienił się, gdy quenlo-convert go sprawdzał: uruchom go ponownie</translation>
    </message>
</context>
<context>
    <name>CountryFileSearch</name>
    <message>
        <source>no country file (cty.csv): looked for %1</source>
        <extracomment>%1 lists the paths looked at.</extracomment>
        <translation>brak pliku krajów (cty.csv); szukano: %1</translation>
    </message>
</context>
<context>
    <name>EntryRules</name>
    <message>
        <source>Please insert used call!
All marked fields must be completed!</source>
        <translation>Wpisz używany znak!
Wszystkie oznaczone pola muszą być wypełnione!</translation>
    </message>
    <message>
        <source>Please insert a valid call!
A call sign has 3 to 13 letters, digits and &quot;/&quot;.</source>
        <translation>Wpisz poprawny znak!
Znak wywoławczy ma od 3 do 13 liter, cyfr i „/”.</translation>
    </message>
    <message>
        <source>Please insert your full name!
All marked fields must be completed!</source>
        <translation>Wpisz swoje imię i nazwisko!
Wszystkie oznaczone pola muszą być wypełnione!</translation>
    </message>
    <message>
        <source>Please insert your address!
All marked fields must be completed!</source>
        <translation>Wpisz swój adres!
Wszystkie oznaczone pola muszą być wypełnione!</translation>
    </message>
    <message>
        <source>Calls of all operators are required!</source>
        <translation>Wymagane są znaki wszystkich operatorów!</translation>
    </message>
    <message>
        <source>Exactly tree bands must be set!</source>
        <extracomment>&quot;tree&quot; is the design&apos;s own spelling of &quot;three&quot;.</extracomment>
        <translation>Zaznacz dokładnie trzy pasma!</translation>
    </message>
    <message>
        <source>Exactly one band must be set!</source>
        <translation>Zaznacz dokładnie jedno pasmo!</translation>
    </message>
    <message>
        <source>No source file!</source>
        <translation>Brak pliku źródłowego!</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not exist!</source>
        <extracomment>%1 is the path of the listing.</extracomment>
        <translation>Plik „%1” nie istnieje!</translation>
    </message>
    <message>
        <source>Please choose your province!</source>
        <translation>Wybierz swoje województwo!</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The caption of an entry rule&apos;s message box.</extracomment>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Niepoprawna nazwa pliku</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Za dużo otwartych plików</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Odmowa dostępu do pliku</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s number for the failure.</extracomment>
        <translation>Błąd wejścia-wyjścia %1</translation>
    </message>
    <message>
        <source>Invalid country file</source>
        <translation>Niepoprawny plik krajów</translation>
    </message>
    <message>
        <source>Output file would replace the source file</source>
        <translation>Plik wyjściowy zastąpiłby plik źródłowy</translation>
    </message>
    <message>
        <source>The listing changed while Quenlo was checking it: press Convert again</source>
        <extracomment>&quot;Convert&quot; is the main window&apos;s button.</extracomment>
        <translation>Listing zmienił się, gdy Quenlo go sprawdzało: naciśnij Konwertuj ponownie</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Why a file cannot be read: a folder, a pipe or a device.</extracomment>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>the name holds a NUL character</source>
        <translation>nazwa zawiera znak NUL</translation>
    </message>
    <message>
        <source>it is the listing itself</source>
        <extracomment>Why the log cannot be written: its name is the listing&apos;s.</extracomment>
        <translation>to sam listing</translation>
    </message>
    <message>
        <source>no line in the country-file format</source>
        <translation>żaden wiersz nie ma formatu pliku krajów</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes, more than a country file holds</source>
        <extracomment>%n is the file&apos;s size in bytes (over 16 MiB).</extracomment>
        <translation>
            <numerusform>%n bajt, więcej niż mieści plik krajów</numerusform>
            <numerusform>%n bajty, więcej niż mieści plik krajów</numerusform>
            <numerusform>%n bajtów, więcej niż mieści plik krajów</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is the file, %2 why it cannot be written.</extracomment>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>ADX files cannot be read: export the log as ADIF (.adi)</source>
        <extracomment>ADX is ADIF&apos;s XML form; .adi is the file name extension of ADIF&apos;s text form.</extracomment>
        <translation>Nie można odczytać pliku ADX: wyeksportuj log jako ADIF (.adi)</translation>
    </message>
    <message>
        <source>it is ADX, the XML form of ADIF</source>
        <extracomment>Why a source is not read.</extracomment>
        <translation>to ADX, postać XML formatu ADIF</translation>
    </message>
</context>
<context>
    <name>Findings</name>
    <message>
        <source>line is saved as UTF-8: save the listing as ANSI (Windows-1250)</source>
        <translation>wiersz zapisano w UTF-8: zapisz listing jako ANSI (Windows-1250)</translation>
    </message>
    <message>
        <source>no frequency in columns 28-32</source>
        <translation>brak częstotliwości w kolumnach 28-32</translation>
    </message>
    <message>
        <source>frequency &quot;%1&quot; is outside the six contest bands (kHz)</source>
        <extracomment>%1 is the frequency as the listing has it.</extracomment>
        <translation>częstotliwość „%1” leży poza sześcioma pasmami zawodów (kHz)</translation>
    </message>
    <message>
        <source>no date before the first QSO</source>
        <translation>brak daty przed pierwszą łącznością</translation>
    </message>
    <message numerus="yes">
        <source>date &quot;%1&quot; is not in yyyy-mm-dd form: %n QSO line carries it</source>
        <extracomment>%1 is the date as the listing has it; %n is the QSO lines it is carried to (here 1).</extracomment>
        <translation>
            <numerusform>data „%1” nie ma postaci rrrr-mm-dd: dotyczy %n wiersza łączności</numerusform>
            <numerusform>data „%1” nie ma postaci rrrr-mm-dd: dotyczy %n wiersza łączności</numerusform>
            <numerusform>data „%1” nie ma postaci rrrr-mm-dd: dotyczy %n wiersza łączności</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>date &quot;%1&quot; is not in yyyy-mm-dd form: %n QSO lines carry it</source>
        <extracomment>%1 is the date as the listing has it; %n is the QSO lines it is carried to.</extracomment>
        <translation>
            <numerusform>data „%1” nie ma postaci rrrr-mm-dd: dotyczy %n wiersza łączności</numerusform>
            <numerusform>data „%1” nie ma postaci rrrr-mm-dd: dotyczy %n wierszy łączności</numerusform>
            <numerusform>data „%1” nie ma postaci rrrr-mm-dd: dotyczy %n wierszy łączności</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>date &quot;%1&quot; is no day of the calendar: %n QSO line carries it</source>
        <extracomment>%1 is the date as the listing has it; %n is the QSO lines it is carried to (here 1).</extracomment>
        <translation>
            <numerusform>data „%1” nie jest dniem kalendarza: dotyczy %n wiersza łączności</numerusform>
            <numerusform>data „%1” nie jest dniem kalendarza: dotyczy %n wiersza łączności</numerusform>
            <numerusform>data „%1” nie jest dniem kalendarza: dotyczy %n wiersza łączności</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>date &quot;%1&quot; is no day of the calendar: %n QSO lines carry it</source>
        <extracomment>%1 is the date as the listing has it; %n is the QSO lines it is carried to.</extracomment>
        <translation>
            <numerusform>data „%1” nie jest dniem kalendarza: dotyczy %n wiersza łączności</numerusform>
            <numerusform>data „%1” nie jest dniem kalendarza: dotyczy %n wierszy łączności</numerusform>
            <numerusform>data „%1” nie jest dniem kalendarza: dotyczy %n wierszy łączności</numerusform>
        </translation>
    </message>
    <message>
        <source>time &quot;%1&quot; is not in hhmm form</source>
        <translation>czas „%1” nie ma postaci ggmm</translation>
    </message>
    <message>
        <source>no worked call</source>
        <translation>brak znaku korespondenta</translation>
    </message>
    <message>
        <source>worked call &quot;%1&quot; has 14 characters or more: it runs into the report</source>
        <translation>znak korespondenta „%1” ma 14 lub więcej symboli: wchodzi na raport</translation>
    </message>
    <message>
        <source>worked call &quot;%1&quot; holds characters no call sign has</source>
        <translation>znak korespondenta „%1” zawiera symbole, jakich nie ma w znakach wywoławczych</translation>
    </message>
    <message>
        <source>RST sent &quot;%1&quot; is neither three digits nor a blank and two digits</source>
        <translation>RST nadany „%1” to ani trzy cyfry, ani spacja i dwie cyfry</translation>
    </message>
    <message>
        <source>RST received &quot;%1&quot; is neither three digits nor a blank and two digits</source>
        <translation>RST odebrany „%1” to ani trzy cyfry, ani spacja i dwie cyfry</translation>
    </message>
    <message>
        <source>no received exchange</source>
        <translation>brak odebranej wymiany</translation>
    </message>
    <message>
        <source>line ends before the received exchange (column 55)</source>
        <translation>wiersz kończy się przed odebraną wymianą (kolumna 55)</translation>
    </message>
    <message>
        <source>exchange &quot;%1&quot; from %2 is no province letter</source>
        <extracomment>%1 is the exchange as the listing has it, %2 the worked call it came from.</extracomment>
        <translation>wymiana „%1” od %2 nie jest literą województwa</translation>
    </message>
    <message>
        <source>exchange &quot;%1&quot; from %2 is no serial number</source>
        <extracomment>%1 is the exchange as the listing has it, %2 the worked call it came from.</extracomment>
        <translation>wymiana „%1” od %2 nie jest numerem kolejnym</translation>
    </message>
    <message>
        <source>exchange &quot;%1&quot; from %2 is no district code</source>
        <extracomment>The RTTY contest; %1 is the exchange as the listing has it, %2 the worked call it came from.</extracomment>
        <translation>wymiana „%1” od %2 nie jest kodem okręgu</translation>
    </message>
    <message>
        <source>%1 is no band of this entry</source>
        <extracomment>%1 is the band.</extracomment>
        <translation>%1 nie jest pasmem tego zgłoszenia</translation>
    </message>
    <message>
        <source>%1 is no band of this entry (%2)</source>
        <extracomment>%1 is the band, %2 the entry&apos;s category as the log writes it.</extracomment>
        <translation>%1 nie jest pasmem tego zgłoszenia (%2)</translation>
    </message>
    <message>
        <source>%1 is no mode of this entry</source>
        <extracomment>%1 is the mode (CW, PH).</extracomment>
        <translation>%1 nie jest emisją tego zgłoszenia</translation>
    </message>
    <message>
        <source>%1 is no mode of this entry (%2)</source>
        <extracomment>%1 is the mode (CW, PH), %2 the entry&apos;s category as the log writes it.</extracomment>
        <translation>%1 nie jest emisją tego zgłoszenia (%2)</translation>
    </message>
    <message>
        <source>%1 is no band of the RTTY contest</source>
        <extracomment>%1 is the band.</extracomment>
        <translation>%1 nie jest pasmem zawodów RTTY</translation>
    </message>
    <message numerus="yes">
        <source>Ctrl-Z ends the data here: %n line after it that is not blank makes no QSO line</source>
        <extracomment>%n is the lines after the Ctrl-Z that are not blank (here 1).</extracomment>
        <translation>
            <numerusform>Ctrl-Z kończy tu dane: %n niepusty wiersz po nim nie trafi do logu</numerusform>
            <numerusform>Ctrl-Z kończy tu dane: %n niepusty wiersz po nim nie trafi do logu</numerusform>
            <numerusform>Ctrl-Z kończy tu dane: %n niepusty wiersz po nim nie trafi do logu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ctrl-Z ends the data here: %n lines after it that are not blank make no QSO lines</source>
        <extracomment>%n is the lines after the Ctrl-Z that are not blank.</extracomment>
        <translation>
            <numerusform>Ctrl-Z kończy tu dane: %n niepusty wiersz po nim nie trafi do logu</numerusform>
            <numerusform>Ctrl-Z kończy tu dane: %n niepuste wiersze po nim nie trafią do logu</numerusform>
            <numerusform>Ctrl-Z kończy tu dane: %n niepustych wierszy po nim nie trafi do logu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line has %n characters: a listing line has about 62</source>
        <extracomment>%n is the characters of the line (more than 255).</extracomment>
        <translation>
            <numerusform>wiersz ma %n znak: wiersz listingu ma około 62</numerusform>
            <numerusform>wiersz ma %n znaki: wiersz listingu ma około 62</numerusform>
            <numerusform>wiersz ma %n znaków: wiersz listingu ma około 62</numerusform>
        </translation>
    </message>
    <message>
        <source>duplicate of line %1</source>
        <extracomment>A QSO that scores nothing; %1 is the listing line of the first QSO with its call, band and mode.</extracomment>
        <translation>duplikat wiersza %1</translation>
    </message>
    <message>
        <source>no points by the rules: a QSO between two home stations</source>
        <translation>regulamin nie przyznaje punktów: łączność między dwiema stacjami krajowymi</translation>
    </message>
    <message>
        <source>no points by the rules: a QSO between two foreign stations</source>
        <translation>regulamin nie przyznaje punktów: łączność między dwiema stacjami zagranicznymi</translation>
    </message>
    <message>
        <source>no points by the rules: a QSO with a station in Poland</source>
        <translation>regulamin nie przyznaje punktów: łączność ze stacją w Polsce</translation>
    </message>
    <message>
        <source>no points by the rules: a QSO with UA or EW from 2025</source>
        <extracomment>UA and EW are the prefixes of Russia and Belarus.</extracomment>
        <translation>regulamin nie przyznaje punktów: łączność z UA lub EW od 2025 roku</translation>
    </message>
    <message>
        <source>the country file does not place %1</source>
        <extracomment>%1 is the worked call.</extracomment>
        <translation>plik krajów nie określa położenia %1</translation>
    </message>
    <message numerus="yes">
        <source>%n record of another contest left out</source>
        <extracomment>%n is the ADIF records left out (here 1).</extracomment>
        <translation>
            <numerusform>pominięto %n rekord z innych zawodów</numerusform>
            <numerusform>pominięto %n rekord z innych zawodów</numerusform>
            <numerusform>pominięto %n rekord z innych zawodów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records of other contests left out</source>
        <extracomment>%n is the ADIF records left out.</extracomment>
        <translation>
            <numerusform>pominięto %n rekord z innych zawodów</numerusform>
            <numerusform>pominięto %n rekordy z innych zawodów</numerusform>
            <numerusform>pominięto %n rekordów z innych zawodów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record of a mode the contest does not have left out</source>
        <extracomment>%n is the ADIF records left out (here 1).</extracomment>
        <translation>
            <numerusform>pominięto %n rekord w emisji, której nie ma w zawodach</numerusform>
            <numerusform>pominięto %n rekord w emisji, której nie ma w zawodach</numerusform>
            <numerusform>pominięto %n rekord w emisji, której nie ma w zawodach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records of modes the contest does not have left out</source>
        <extracomment>%n is the ADIF records left out.</extracomment>
        <translation>
            <numerusform>pominięto %n rekord w emisji, której nie ma w zawodach</numerusform>
            <numerusform>pominięto %n rekordy w emisjach, których nie ma w zawodach</numerusform>
            <numerusform>pominięto %n rekordów w emisjach, których nie ma w zawodach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records left out: %1 of other contests, %2 of modes the contest does not have</source>
        <extracomment>%n is the ADIF records left out, %1 of them of other contests and %2 of modes the contest does not have.</extracomment>
        <translation>
            <numerusform>pominięto %n rekord: %1 z innych zawodów, %2 w emisjach, których nie ma w zawodach</numerusform>
            <numerusform>pominięto %n rekordy: %1 z innych zawodów, %2 w emisjach, których nie ma w zawodach</numerusform>
            <numerusform>pominięto %n rekordów: %1 z innych zawodów, %2 w emisjach, których nie ma w zawodach</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no ADIF tag</source>
        <extracomment>%1 is what stands in the ADIF file from a &quot;&lt;&quot; to where a tag would end.</extracomment>
        <translation>„%1” nie jest znacznikiem ADIF</translation>
    </message>
    <message>
        <source>tag &quot;%1&quot; runs past the end of the file</source>
        <extracomment>%1 is the ADIF tag, such as &lt;CALL:2000&gt;, whose length runs past the end of the file.</extracomment>
        <translation>znacznik „%1” sięga poza koniec pliku</translation>
    </message>
    <message>
        <source>record has no &lt;EOR&gt; before the end of the file: it is left out</source>
        <extracomment>&lt;EOR&gt; is the ADIF tag that ends a record.</extracomment>
        <translation>rekord nie ma &lt;EOR&gt; przed końcem pliku: pominięto go</translation>
    </message>
    <message>
        <source>record has no CALL: it is left out</source>
        <extracomment>CALL is the ADIF field of the worked call.</extracomment>
        <translation>rekord nie ma pola CALL: pominięto go</translation>
    </message>
    <message>
        <source>record has no %1</source>
        <extracomment>%1 is the ADIF field (QSO_DATE, TIME_ON, MODE).</extracomment>
        <translation>rekord nie ma pola %1</translation>
    </message>
    <message>
        <source>record has neither FREQ nor BAND</source>
        <extracomment>FREQ and BAND are ADIF fields.</extracomment>
        <translation>rekord nie ma ani pola FREQ, ani BAND</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not in YYYYMMDD form</source>
        <extracomment>%1 is the ADIF field (QSO_DATE), %2 its value; YYYYMMDD is ADIF&apos;s form of a date.</extracomment>
        <translation>%1 „%2” nie ma postaci RRRRMMDD</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not in HHMM or HHMMSS form</source>
        <extracomment>%1 is the ADIF field (TIME_ON), %2 its value; HHMM and HHMMSS are ADIF&apos;s forms of a time.</extracomment>
        <translation>%1 „%2” nie ma postaci GGMM ani GGMMSS</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number of MHz below 100</source>
        <extracomment>%1 is the ADIF field (FREQ), %2 its value.</extracomment>
        <translation>%1 „%2” nie jest liczbą MHz poniżej 100</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no band below 100 MHz</source>
        <extracomment>%1 is the ADIF field (BAND), %2 its value.</extracomment>
        <translation>%1 „%2” nie jest pasmem poniżej 100 MHz</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a report of two or three digits</source>
        <extracomment>%1 is the ADIF field (RST_SENT, RST_RCVD), %2 its value.</extracomment>
        <translation>%1 „%2” nie jest raportem z dwóch lub trzech cyfr</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a serial number of 1 to 6 letters and digits</source>
        <extracomment>%1 is the ADIF field of the serial number sent (STX, STX_STRING), %2 its value.</extracomment>
        <translation>%1 „%2” nie jest numerem kolejnym z 1 do 6 liter i cyfr</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; has more than 5 characters</source>
        <extracomment>%1 is the ADIF field of the received exchange (SRX_STRING, SRX, STATE), %2 its value.</extracomment>
        <translation>%1 „%2” ma więcej niż 5 znaków</translation>
    </message>
    <message numerus="yes">
        <source>QSO: line has %n field, fewer than the 10 of a QSO</source>
        <extracomment>%n is the fields of a Cabrillo QSO: line after the tag (here 1).</extracomment>
        <translation>
            <numerusform>wiersz „QSO:” ma %n pole, mniej niż 10 pól łączności</numerusform>
            <numerusform>wiersz „QSO:” ma %n pole, mniej niż 10 pól łączności</numerusform>
            <numerusform>wiersz „QSO:” ma %n pole, mniej niż 10 pól łączności</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>QSO: line has %n fields, fewer than the 10 of a QSO</source>
        <extracomment>%n is the fields of a Cabrillo QSO: line after the tag.</extracomment>
        <translation>
            <numerusform>wiersz „QSO:” ma %n pole, mniej niż 10 pól łączności</numerusform>
            <numerusform>wiersz „QSO:” ma %n pola, mniej niż 10 pól łączności</numerusform>
            <numerusform>wiersz „QSO:” ma %n pól, mniej niż 10 pól łączności</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>value &quot;%1&quot; is longer than the %n characters its field holds</source>
        <extracomment>%1 is a value of a Cabrillo QSO: line; %n is how many characters its place in a QSO line holds.</extracomment>
        <translation>
            <numerusform>wartość „%1” jest dłuższa niż %n znak, który mieści jej pole</numerusform>
            <numerusform>wartość „%1” jest dłuższa niż %n znaki, które mieści jej pole</numerusform>
            <numerusform>wartość „%1” jest dłuższa niż %n znaków, które mieści jej pole</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n QSO line of a mode the contest does not have left out</source>
        <extracomment>%n is the Cabrillo QSO: lines left out (here 1).</extracomment>
        <translation>
            <numerusform>pominięto %n wiersz „QSO:” w emisji, której nie ma w zawodach</numerusform>
            <numerusform>pominięto %n wiersz „QSO:” w emisji, której nie ma w zawodach</numerusform>
            <numerusform>pominięto %n wiersz „QSO:” w emisji, której nie ma w zawodach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n QSO lines of modes the contest does not have left out</source>
        <extracomment>%n is the Cabrillo QSO: lines left out.</extracomment>
        <translation>
            <numerusform>pominięto %n wiersz „QSO:” w emisji, której nie ma w zawodach</numerusform>
            <numerusform>pominięto %n wiersze „QSO:” w emisjach, których nie ma w zawodach</numerusform>
            <numerusform>pominięto %n wierszy „QSO:” w emisjach, których nie ma w zawodach</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScoreReasons</name>
    <message>
        <source>a home station&apos;s points and multipliers need the country file</source>
        <translation>punkty i mnożniki stacji krajowej wymagają pliku krajów</translation>
    </message>
    <message>
        <source>the points and multipliers of the RTTY contest need the country file</source>
        <translation>punkty i mnożniki zawodów RTTY wymagają pliku krajów</translation>
    </message>
    <message>
        <source>the country file does not place the entry&apos;s call %1</source>
        <extracomment>%1 is the entry&apos;s call sign.</extracomment>
        <translation>plik krajów nie określa położenia znaku zgłoszenia %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Used call</source>
        <translation>Znak wywoławczy</translation>
    </message>
    <message>
        <source>Claimed Score</source>
        <translation>Deklarowany wynik</translation>
    </message>
    <message>
        <source>Name and Surname</source>
        <translation>Imię i nazwisko</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Ulica</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Miasto</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>Calls of all operators (separated by SPACE)</source>
        <translation>Znaki wszystkich operatorów (oddzielone SPACJĄ)</translation>
    </message>
    <message>
        <source>Soapbox comments</source>
        <translation>Uwagi (soapbox)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>CheckLog</source>
        <translation>Log kontrolny</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>Wielu</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moc</translation>
    </message>
    <message>
        <source>High (as in Licence)</source>
        <translation>Duża (wg licencji)</translation>
    </message>
    <message>
        <source>Low (max. 100W)</source>
        <translation>Mała (maks. 100 W)</translation>
    </message>
    <message>
        <source>QRP (max. 5W)</source>
        <translation>QRP (maks. 5 W)</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Emisja</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Fonia</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Liczba pasm</translation>
    </message>
    <message>
        <source>All</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Source File</source>
        <translation>Plik źródłowy</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Country file...</source>
        <translation>Plik krajów...</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Single</source>
        <comment>operator class</comment>
        <translation>Jeden</translation>
    </message>
    <message>
        <source>Single</source>
        <comment>band scope</comment>
        <translation>1</translation>
    </message>
</context>
<context>
    <name>quenlo</name>
    <message>
        <source>quenlo: %1
Try &apos;quenlo --help&apos; for more information.
</source>
        <translation>quenlo: %1
Więcej informacji: „quenlo --help”.
</translation>
    </message>
    <message>
        <source>Converts a contest logger&apos;s ASCII listing into a Cabrillo log for the SPDX Contest.</source>
        <translation>Przekształca listing ASCII programu logującego w log Cabrillo dla zawodów SPDX Contest.</translation>
    </message>
    <message>
        <source>Forget the station data kept from earlier conversions, then start as on the first launch.</source>
        <translation>Zapomnij dane stacji zachowane z wcześniejszych konwersji i uruchom jak za pierwszym razem.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of the argument in the help, &quot;[FILE]&quot;; the same word as in &quot;one FILE at most&quot;.</extracomment>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>The listing to take as the source.</source>
        <translation>Listing, który ma być plikiem źródłowym.</translation>
    </message>
    <message>
        <source>one FILE at most</source>
        <translation>najwyżej jeden PLIK</translation>
    </message>
    <message>
        <source>quenlo: no display: Quenlo needs a desktop session (or run it under xvfb-run)
</source>
        <translation>quenlo: brak ekranu: Quenlo wymaga sesji graficznej (albo uruchom je przez xvfb-run)
</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Wyświetl tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Wyświetl wersję i zakończ.</translation>
    </message>
    <message>
        <source>Usage: quenlo [options] [FILE]</source>
        <extracomment>The help&apos;s first line; &quot;Usage:&quot; and &quot;[options]&quot; as Qt&apos;s own help says them, FILE as the argument&apos;s name.</extracomment>
        <translation>Sposób użycia: quenlo [opcje] [PLIK]</translation>
    </message>
</context>
<context>
    <name>quenlo::gui::texts</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Cabrillo file is saved as:
%1</source>
        <extracomment>%1 is the path of the written file.</extracomment>
        <translation>Plik Cabrillo zapisano jako:
%1</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The general error box; %1 is the description of what failed.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1.
%2</source>
        <extracomment>The general error box; %1 is the description of what failed, %2 names the file and the cause.</extracomment>
        <translation>%1.
%2</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the path of the log that the preview could not read back.</extracomment>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Znajdź:</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nie znaleziono</translation>
    </message>
    <message>
        <source>Choose your province</source>
        <translation>Wybierz województwo</translation>
    </message>
    <message>
        <source>The contest logger, used with its module for the SPDX Contest, cannot save
the log directly as a Cabrillo file. Save the log as an ASCII file first,
then convert that ASCII file into the Cabrillo file with this program.
New file is saved with .CBR extension.
Use RTTY Mode for SPDX RTTY Contest and all other Modes for SPDX CW/SSB Contest.

Quenlo version 4.01, April 2004. 73 and good luck in the contest from the Quenlo authors!</source>
        <extracomment>The Info box: its line breaks stay where they are.</extracomment>
        <translation>Program logujący z modułem do zawodów SPDX Contest nie zapisuje logu
bezpośrednio jako pliku Cabrillo. Najpierw zapisz log jako plik ASCII,
a potem przekształć ten plik ASCII w plik Cabrillo tym programem.
Nowy plik zostanie zapisany z rozszerzeniem .CBR.
Emisji RTTY używaj dla SPDX RTTY Contest, a pozostałych emisji dla SPDX CW/SSB Contest.

Quenlo, wersja 4.01, kwiecień 2004. 73 i powodzenia w zawodach od autorów Quenlo!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message numerus="yes">
        <source>%n line of the listing will not read as a good QSO at the log check:</source>
        <extracomment>The warning&apos;s first line when one line is flawed; %n is 1.</extracomment>
        <translation>
            <numerusform>%n wiersz listingu nie zostanie odczytany jako poprawna łączność przy sprawdzaniu logu:</numerusform>
            <numerusform>%n wiersz listingu nie zostanie odczytany jako poprawna łączność przy sprawdzaniu logu:</numerusform>
            <numerusform>%n wiersz listingu nie zostanie odczytany jako poprawna łączność przy sprawdzaniu logu:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the listing will not read as good QSOs at the log check:</source>
        <extracomment>The warning&apos;s first line; %n is the number of flawed lines.</extracomment>
        <translation>
            <numerusform>%n wiersz listingu nie zostanie odczytany jako poprawna łączność przy sprawdzaniu logu:</numerusform>
            <numerusform>%n wiersze listingu nie zostaną odczytane jako poprawne łączności przy sprawdzaniu logu:</numerusform>
            <numerusform>%n wierszy listingu nie zostanie odczytanych jako poprawne łączności przy sprawdzaniu logu:</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is the number of the listing line, %2 what is wrong with it.</extracomment>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>... and %1 more in the details.</source>
        <extracomment>%1 is the number of findings left out of the warning&apos;s text.</extracomment>
        <translation>... i jeszcze %1 w szczegółach.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <extracomment>%1 is the number of findings left out of the details.</extracomment>
        <translation>... i jeszcze %1.</translation>
    </message>
    <message>
        <source>Convert anyway</source>
        <translation>Konwertuj mimo to</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Claimed score: %1 = %2 × %3</source>
        <extracomment>%1 is the claimed score, %2 its points (&quot;360 points&quot;), %3 its multipliers (&quot;40 multipliers&quot;).</extracomment>
        <translation>Deklarowany wynik: %1 = %2 × %3</translation>
    </message>
    <message numerus="yes">
        <source>%n point</source>
        <translation>
            <numerusform>%n punkt</numerusform>
            <numerusform>%n punkt</numerusform>
            <numerusform>%n punkt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punkt</numerusform>
            <numerusform>%n punkty</numerusform>
            <numerusform>%n punktów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n multiplier</source>
        <translation>
            <numerusform>%n mnożnik</numerusform>
            <numerusform>%n mnożnik</numerusform>
            <numerusform>%n mnożnik</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n multipliers</source>
        <translation>
            <numerusform>%n mnożnik</numerusform>
            <numerusform>%n mnożniki</numerusform>
            <numerusform>%n mnożników</numerusform>
        </translation>
    </message>
    <message>
        <source>The log claims %1, as typed.</source>
        <extracomment>%1 is the claimed score as the operator typed it.</extracomment>
        <translation>Log deklaruje %1, tak jak wpisano.</translation>
    </message>
    <message>
        <source>Claimed score not computed: %1</source>
        <extracomment>%1 says why.</extracomment>
        <translation>Deklarowany wynik nie został obliczony: %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>QSOs</source>
        <translation>Łączności</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplikaty</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Multipliers</source>
        <translation>Mnożniki</translation>
    </message>
    <message>
        <source>Country files (*.csv)</source>
        <translation>Pliki krajów (*.csv)</translation>
    </message>
    <message>
        <source>Country file in use: %1</source>
        <extracomment>%1 is the path of the country file.</extracomment>
        <translation>Używany plik krajów: %1</translation>
    </message>
    <message>
        <source>No country file: looked for %1</source>
        <extracomment>%1 lists the paths looked at.</extracomment>
        <translation>Brak pliku krajów; szukano: %1</translation>
    </message>
    <message>
        <source>Listings, ADIF files and Cabrillo logs (*.txt *.adi *.adif *.cbr *.log)</source>
        <translation>Listingi, pliki ADIF i logi Cabrillo (*.txt *.adi *.adif *.cbr *.log)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Claimed score: %1 = %2 × %3 × %4</source>
        <extracomment>The RTTY contest&apos;s score; %4 is its continents (&quot;2 continents&quot;).</extracomment>
        <translation>Deklarowany wynik: %1 = %2 × %3 × %4</translation>
    </message>
    <message numerus="yes">
        <source>%n continent</source>
        <translation>
            <numerusform>%n kontynent</numerusform>
            <numerusform>%n kontynent</numerusform>
            <numerusform>%n kontynent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n continents</source>
        <translation>
            <numerusform>%n kontynent</numerusform>
            <numerusform>%n kontynenty</numerusform>
            <numerusform>%n kontynentów</numerusform>
        </translation>
    </message>
    <message>
        <source>The claimed score cannot be computed: %1.
%2

Convert anyway writes CLAIMED-SCORE: %3, as the claimed score field stands. Cancel writes nothing: choose the country file with Country file... and press Convert again.</source>
        <extracomment>%1 says why the score needs the country file, %2 which file and why it cannot be read, %3 what the log then claims; &quot;Convert anyway&quot;, &quot;Cancel&quot; and &quot;Country file...&quot; are the buttons&apos; captions, and CLAIMED-SCORE is the log&apos;s own tag.</extracomment>
        <translation>Nie można obliczyć deklarowanego wyniku: %1.
%2

„Konwertuj mimo to” zapisze CLAIMED-SCORE: %3, tak jak stoi w polu deklarowanego wyniku. „Anuluj” niczego nie zapisze: wybierz plik krajów przyciskiem „Plik krajów...” i naciśnij „Konwertuj” ponownie.</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate</source>
        <translation>
            <numerusform>%n duplikat</numerusform>
            <numerusform>%n duplikat</numerusform>
            <numerusform>%n duplikat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicates</source>
        <translation>
            <numerusform>%n duplikat</numerusform>
            <numerusform>%n duplikaty</numerusform>
            <numerusform>%n duplikatów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n exchange that does not fit</source>
        <translation>
            <numerusform>%n niepasująca wymiana</numerusform>
            <numerusform>%n niepasująca wymiana</numerusform>
            <numerusform>%n niepasująca wymiana</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n exchanges that do not fit</source>
        <translation>
            <numerusform>%n niepasująca wymiana</numerusform>
            <numerusform>%n niepasujące wymiany</numerusform>
            <numerusform>%n niepasujących wymian</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n QSO that the category does not cover</source>
        <translation>
            <numerusform>%n łączność poza kategorią</numerusform>
            <numerusform>%n łączność poza kategorią</numerusform>
            <numerusform>%n łączność poza kategorią</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs that the category does not cover</source>
        <translation>
            <numerusform>%n łączność poza kategorią</numerusform>
            <numerusform>%n łączności poza kategorią</numerusform>
            <numerusform>%n łączności poza kategorią</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n QSO on no contest band</source>
        <translation>
            <numerusform>%n łączność poza pasmami zawodów</numerusform>
            <numerusform>%n łączność poza pasmami zawodów</numerusform>
            <numerusform>%n łączność poza pasmami zawodów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs on no contest band</source>
        <translation>
            <numerusform>%n łączność poza pasmami zawodów</numerusform>
            <numerusform>%n łączności poza pasmami zawodów</numerusform>
            <numerusform>%n łączności poza pasmami zawodów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n QSO with no points by the rules</source>
        <translation>
            <numerusform>%n łączność bez punktów według regulaminu</numerusform>
            <numerusform>%n łączność bez punktów według regulaminu</numerusform>
            <numerusform>%n łączność bez punktów według regulaminu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n QSOs with no points by the rules</source>
        <translation>
            <numerusform>%n łączność bez punktów według regulaminu</numerusform>
            <numerusform>%n łączności bez punktów według regulaminu</numerusform>
            <numerusform>%n łączności bez punktów według regulaminu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n call the country file does not place</source>
        <translation>
            <numerusform>%n znak, którego nie ma w pliku krajów</numerusform>
            <numerusform>%n znak, którego nie ma w pliku krajów</numerusform>
            <numerusform>%n znak, którego nie ma w pliku krajów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n calls the country file does not place</source>
        <translation>
            <numerusform>%n znak, którego nie ma w pliku krajów</numerusform>
            <numerusform>%n znaki, których nie ma w pliku krajów</numerusform>
            <numerusform>%n znaków, których nie ma w pliku krajów</numerusform>
        </translation>
    </message>
    <message>
        <source>Select the next QSO line that scores nothing for this reason (%1)</source>
        <extracomment>%1 is the button&apos;s shortcut (Alt+1).</extracomment>
        <translation>Zaznacz następny wiersz łączności, która z tego powodu nie daje punktów (%1)</translation>
    </message>
    <message>
        <source>Line %1 of the listing scores nothing:
%2</source>
        <extracomment>%1 is the QSO&apos;s line in the listing, %2 its reasons, one a line.</extracomment>
        <translation>Wiersz %1 listingu nie daje punktów:
%2</translation>
    </message>
    <message>
        <source>The chosen country file %1 is gone: Convert will use no country file</source>
        <extracomment>%1 is the path of the chosen country file, which is no longer there.</extracomment>
        <translation>Wybranego pliku krajów %1 już nie ma: „Konwertuj” nie użyje żadnego pliku krajów</translation>
    </message>
</context>
</TS>
