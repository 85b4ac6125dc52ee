// zorvanto-gui: the window shows how often each value lands in each position when random
// permutations are drawn over and over. Exit status 0; 2 when ZORVANTO_GUI_STATE names a
// file that cannot be written.
#include <memory>

#include "gui/Alkalmazas.h"
#include "gui/AllapotJelentes.h"
#include "gui/FoAblak.h"

int main(int argc, char** argv) {
    zorvanto::TAlkalmazas alkalmazas(argc, argv);
    zorvanto::TAlkalmazas::setApplicationName(QStringLiteral("zorvanto-gui"));
    zorvanto::TAlkalmazas::setDesktopFileName(QStringLiteral("zorvanto-gui"));
    zorvanto::TfmZorvanto fmZorvanto;
    std::unique_ptr<zorvanto::TAllapotJelentes> jelentes;
    if (const QString ut = qEnvironmentVariable("ZORVANTO_GUI_STATE"); !ut.isEmpty())
        jelentes = std::make_unique<zorvanto::TAllapotJelentes>(fmZorvanto, ut);
    fmZorvanto.show();
    const int kod = zorvanto::TAlkalmazas::exec();
    if (jelentes && !jelentes->Vegso()) return 2;
    return kod;
}
