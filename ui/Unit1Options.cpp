// Option interlocks of the category panel: placeholder until the handlers land.
#include "Unit1.h"

#include "ui_Unit1.h"

void TForm1::connectOptionHandlers() {}
void TForm1::CheckBox7Click() {}
void TForm1::RadioButton4Click() {}
void TForm1::RadioButton5Click() {}
void TForm1::RadioButton6Click() {}
void TForm1::RadioButton7Click() {}
void TForm1::RadioButton8Click() {}
void TForm1::RadioButton9Click() {}
void TForm1::RadioButton10Click() {}
void TForm1::RadioButton11Click() {}
void TForm1::RadioButton12Click() {}
