// zorvanto-gui: the window shows how often each value lands in each position when random
// permutations are drawn over and over.
#include <iostream>

#include "gui/Alkalmazas.h"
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
    fmZorvanto.show();
    return zorvanto::TAlkalmazas::exec();
}
