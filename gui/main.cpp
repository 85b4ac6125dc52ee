// zorvanto-gui: the window shows how often each value lands in each position when random
// permutations are drawn over and over. Exit status 0; 2 for a wrong argument, a
// ZORVANTO_WORKERS that is no worker count, no display to open the window on, or when
// ZORVANTO_GUI_STATE names a file that cannot be written.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "core/Munkasok.h"

#include "gui/Alkalmazas.h"
#include "gui/AllapotJelentes.h"
#include "gui/Ikon.h"
#include "gui/Parancssor.h"
#include "gui/elemzes/ElemzesNyito.h"
#include "gui/elemzes/LepesenkentNyito.h"
#include "gui/elemzes/OsszevetesNyito.h"
#include "gui/foablak/FoAblak.h"
#include "lecke/ElemzesSor.h"

int main(int argc, char** argv) {
    // Before QApplication, which needs a display: --help and --version must work without one.
    if (const auto allapot =
            zorvanto::ParancssorKezel({argv, static_cast<std::size_t>(argc)}, std::cout, std::cerr))
        return *allapot;
    int munkasok = 1;
    try {
        munkasok = zorvanto::MunkasszamBeallitasbol("ZORVANTO_WORKERS", std::getenv("ZORVANTO_WORKERS"));
    } catch (const std::invalid_argument& e) {
        std::cerr << "zorvanto-gui: " << e.what() << '\n';
        return 2;
    }
    zorvanto::TKijelzoFigyelo kijelzo;
    zorvanto::TAlkalmazas alkalmazas(argc, argv);
    kijelzo.Kesz();
    zorvanto::TAlkalmazas::setApplicationName(QStringLiteral("zorvanto-gui"));
    zorvanto::TAlkalmazas::setDesktopFileName(QStringLiteral("hu.zorvanto.Zorvanto"));
    zorvanto::TAlkalmazas::setWindowIcon(zorvanto::AlkalmazasIkon());
    // Each of these keeps a reference to those above it (the openers to the main window, the
    // comparison's opener to the analysis one and to the page inside its window, the report
    // to all three): declared in that order on purpose, so that C++, destroying them in
    // reverse, ends each before what it refers to. Do not reorder them; a new one that refers
    // to these goes below them.
    zorvanto::TfmZorvanto fmZorvanto(munkasok);
    zorvanto::TElemzesNyito elemzes(fmZorvanto);
    zorvanto::TOsszevetesNyito osszevetes(fmZorvanto, elemzes, munkasok);
    zorvanto::TLepesenkentNyito lepesenkent(fmZorvanto, elemzes, osszevetes);
    std::unique_ptr<zorvanto::TAllapotJelentes> jelentes;
    if (const QString ut = qEnvironmentVariable("ZORVANTO_GUI_STATE"); !ut.isEmpty()) {
        jelentes = std::make_unique<zorvanto::TAllapotJelentes>(fmZorvanto, ut);
        jelentes->Kiegeszit([&] {
            const std::string sor = zorvanto::ElemzesSor(fmZorvanto.FutasAllapot());
            return (sor.empty() ? QString() : QString::fromStdString(sor) + u'\n') + elemzes.JelentesSorok() +
                   osszevetes.JelentesSorok() + lepesenkent.JelentesSorok();
        });
        QObject::connect(&osszevetes, &zorvanto::TOsszevetesNyito::Valtozott, jelentes.get(),
                         [&jelentes] { jelentes->Kiir("osszevetes"); });
        QObject::connect(&lepesenkent, &zorvanto::TLepesenkentNyito::Valtozott, jelentes.get(),
                         [&jelentes] { jelentes->Kiir("lepesenkent"); });
    }
    fmZorvanto.show();
    const zorvanto::TInditas inditas = zorvanto::Inditas({argv + 1, static_cast<std::size_t>(argc - 1)});
    if (inditas.lepesenkent)
        lepesenkent.Megnyit(false);
    else if (inditas.osszevetes)
        osszevetes.Megnyit(false);
    else if (inditas.elemzes)
        elemzes.Megnyit(0, false);
    const int kod = zorvanto::TAlkalmazas::exec();
    const bool jelentve = !jelentes || jelentes->Vegso();
    // The report reads all three through its callback: ended by hand, first, whatever the
    // order of the declarations above.
    jelentes.reset();
    return jelentve ? kod : 2;
}
