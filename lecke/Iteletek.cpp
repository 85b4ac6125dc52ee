/*
 * Maps the verdict Itelet gives for a table to one sentence, where the form changes only the
 * wording of the "too few draws" and "suspicious" bands.
 */
#include "lecke/Iteletek.h"

#include "lecke/Szamformak.h"

namespace zorvanto {

std::string IteletMondat(const TTablaProba& proba, TIteletForma forma) {
    const bool elemzes = forma == TIteletForma::Elemzes;
    switch (Itelet(proba)) {
        case TItelet::KevesAdat:
            return std::string(elemzes ? "Még kevés" : "Kevés") +
                   " a húzás: nem lehet megmondani, egyenletes-e.";
        case TItelet::Egyenletes:
            return "Egyenletesnek látszik (" + PSzoveg(proba.p) + ").";
        case TItelet::Gyanus:
            return std::string(elemzes ? "Gyanús: lehet, hogy nem egyenletes" : "Gyanús") + " (" +
                   PSzoveg(proba.p) + ").";
        case TItelet::NemEgyenletes:
            return "Nem egyenletes (" + PSzoveg(proba.p) + ").";
    }
    // Reached only by a value outside the four bands; having no default label lets the compiler
    // warn when a band is added.
    return {};
}

}  // namespace zorvanto
