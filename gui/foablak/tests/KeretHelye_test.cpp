#include "gui/foablak/KeretHelye.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvanto {
namespace {

using Fajta = TKeretLepes::Fajta;

// The 2× screen of 1366 × 768 device pixels, and the window of 400 × 319 on it.
const QRect kTerulet(0, 0, 683, 384);
const QSize kAblak(400, 319);

struct Eset {
    std::string nev;
    QRect keret;
    Fajta fajta;
    QPoint hely;
};

class KeretHelyeTeszt : public ::testing::TestWithParam<Eset> {};

TEST_P(KeretHelyeTeszt, Lepes) {
    const Eset& e = GetParam();
    const TKeretLepes l = KeretLepes(e.keret, kAblak, kTerulet);
    EXPECT_EQ(l.fajta, e.fajta);
    if (e.fajta == Fajta::Mozgat) {
        EXPECT_EQ(l.hely, e.hely);
    }
}

const Eset kEsetek[] = {
    // openbox's frame while it is being built: fits the screen, but is no frame yet.
    {"EpuloKeretreVar", QRect(0, 0, 1, 1), Fajta::Var, {}},
    {"KeskenyebbKeretreVar", QRect(10, 10, 399, 400), Fajta::Var, {}},
    // The window alone, before the window manager frames it.
    {"KeretNelkulKilogoAblakotMozgat", QRect(291, 155, 400, 319), Fajta::Mozgat, {283, 65}},
    {"KeretNelkulBeferoAblakraVar", QRect(10, 10, 400, 319), Fajta::Var, {}},
    // Framed.
    {"KilogoKeretetMozgat", QRect(291, 155, 401, 332), Fajta::Mozgat, {282, 52}},
    {"BalraFentKilogoKeretetBehuz", QRect(-20, -5, 401, 332), Fajta::Mozgat, {0, 0}},
    {"BeferoKeretetIlleszt", QRect(282, 52, 401, 332), Fajta::Illeszt, {}},
    {"TeruletnelNagyobbKeretABalFelsoSarokba", QRect(50, 50, 700, 400), Fajta::Mozgat, {0, 0}},
    {"TeruletnelNagyobbKeretASarkabanIlleszt", QRect(0, 0, 700, 400), Fajta::Illeszt, {}},
};

INSTANTIATE_TEST_SUITE_P(Esetek, KeretHelyeTeszt, ::testing::ValuesIn(kEsetek),
                         [](const ::testing::TestParamInfo<Eset>& i) { return i.param.nev; });

TEST(Elfer, AMunkateruletEltoltSarkahozIgazit) {
    // A panel along the top and the left: the area does not start at the origin.
    EXPECT_EQ(Elfer(QRect(5, 3, 100, 100), QRect(40, 24, 600, 400)), QPoint(40, 24));
    EXPECT_EQ(Elfer(QRect(600, 400, 100, 100), QRect(40, 24, 600, 400)), QPoint(540, 324));
}

}  // namespace
}  // namespace zorvanto
