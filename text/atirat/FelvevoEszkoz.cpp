#include "text/atirat/FelvevoEszkoz.h"

#include "text/atirat/Pillanatkep.h"

namespace zorvanto::text {

// The snapshot comes first: the terminal's device may then wait a while for a key.
void FelvevoEszkoz::Mutat(const Kepernyo& k, Varakozas mire) {
    if (mire == Varakozas::Sor || mire == Varakozas::Billentyu) Pillanatkep(ki_, k);
    belso_->Mutat(k, mire);
}

// The terminal is given back first, so that a transcript that cannot be written is
// reported on a terminal in its own modes.
void FelvevoEszkoz::Befejez(const Kepernyo& k) {
    belso_->Befejez(k);
    Pillanatkep(ki_, k);
}

}  // namespace zorvanto::text
