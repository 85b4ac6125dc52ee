// zorvanto-gui: the window shows how often each value lands in each position when random
// permutations are drawn over and over.
#include "gui/Alkalmazas.h"
#include "gui/FoAblak.h"

int main(int argc, char** argv) {
    zorvanto::TAlkalmazas alkalmazas(argc, argv);
    zorvanto::TAlkalmazas::setApplicationName(QStringLiteral("zorvanto-gui"));
    zorvanto::TAlkalmazas::setDesktopFileName(QStringLiteral("zorvanto-gui"));
    zorvanto::TfmZorvanto fmZorvanto;
    fmZorvanto.show();
    return zorvanto::TAlkalmazas::exec();
}
