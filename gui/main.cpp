// zorvanto-gui: the window shows how often each value lands in each position when random
// permutations are drawn over and over. Exit status 0; 2 for a wrong argument, or when
// ZORVANTO_GUI_STATE names a file that cannot be written.
#include <iostream>
#include <memory>

#include "gui/Alkalmazas.h"
#include "gui/AllapotJelentes.h"
#include "gui/FoAblak.h"
#include "gui/Parancssor.h"

int main(int argc, char** argv) {
    // Before QApplication, which needs a display: --help and --version must work without one.
    if (const auto allapot =
            zorvanto::ParancssorKezel({argv, static_cast<std::size_t>(argc)}, std::cout, std::cerr))
        return *allapot;
    zorvanto::TAlkalmazas alkalmazas(argc, argv);
    zorvanto::TAlkalmazas::setApplicationName(QStringLiteral("zorvanto-gui"));
    zorvanto::TAlkalmazas::setDesktopFileName(QStringLiteral("hu.zorvanto.Zorvanto"));
    zorvanto::TfmZorvanto fmZorvanto;
    std::unique_ptr<zorvanto::TAllapotJelentes> jelentes;
    if (const QString ut = qEnvironmentVariable("ZORVANTO_GUI_STATE"); !ut.isEmpty())
        jelentes = std::make_unique<zorvanto::TAllapotJelentes>(fmZorvanto, ut);
    fmZorvanto.show();
    const int kod = zorvanto::TAlkalmazas::exec();
    if (jelentes && !jelentes->Vegso()) return 2;
    return kod;
}
