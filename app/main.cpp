// SPDX-License-Identifier: GPL-3.0-or-later
// Tolmira: a polar-alignment aid that shows, second by second, where the
// pole star stands around the celestial pole.
#include "Un_primaria.h"

int main(int argc, char **argv)
{
    // The application object exists before the program's own steps run.
    TApplication application(argc, argv);

    Application->Initialize();
    Application->CreateForm(Form_Primaria);
    Application->Run();
    return 0;
}
