#include "lecke/Futas.h"

#include "core/CsendesFolytatas.h"
#include "core/Faktorialis.h"
#include "core/Keveres.h"

namespace zorvanto {

TFutas::TFutas(int n, bool minKiv, MersenneVeletlen& gen, TGyak& gyak, TSorrendek& sorrendek)
    : n_(n), minKiv_(minKiv), gen_(gen), gyak_(gyak), sorrendek_(sorrendek), osszes_(KiserletSzam(n)) {
    gyak_.Torol();
    sorrendek_.Atallit(n_);
    KezdoPerm(perm_, n_);
    utolso_ = perm_;
}

// Each trial shuffles the previous trial's result in place, never the identity again.
void TFutas::Huz() {
    if (minKiv_)
        MinKivKeveres(perm_, n_, gen_);
    else
        BeszurKeveres(perm_, n_, gen_);
    ++huzott_;
    ++eloben_;
}

TFutas::TLepes TFutas::Lep() {
    allas_ = TFutasAllas::Eloben;
    if (pozicio_ == 0) Huz();
    const int p = ++pozicio_;
    const int v = perm_[p];
    ++gyak_(v, p);
    const bool probaVege = p == n_;
    if (probaVege) {
        // An order is counted once its trial is whole, so the counts always match the
        // trials recorded.
        sorrendek_.Szamol(perm_);
        utolso_ = perm_;
        ++rogzitett_;
        pozicio_ = 0;
    }
    return {v, p, probaVege};
}

void TFutas::Csendesit(int munkasok) {
    allas_ = TFutasAllas::Csendes;
    if (pozicio_ > 0) {
        for (int p = pozicio_ + 1; p <= n_; ++p) ++gyak_(perm_[p], p);
        sorrendek_.Szamol(perm_);
        ++rogzitett_;
        pozicio_ = 0;
    }
    // The replay gives the table, the last permutation and the generator's position that
    // the steps would have, whatever number of workers it gets.
    CsendesFolytatas(n_, minKiv_, gen_, gyak_, perm_, osszes_ - huzott_, munkasok, &sorrendek_);
    huzott_ = rogzitett_ = osszes_;
    utolso_ = perm_;
}

void TFutas::Lezar() noexcept {
    allas_ = TFutasAllas::Vege;
}

void TFutas::Felulir() noexcept {
    allas_ = TFutasAllas::Felulirt;
}

TFutasJelentes TFutas::Jelentes() const noexcept {
    return {n_, minKiv_, huzott_, eloben_, Kesz()};
}

TFutasAllapot TFutas::Allapot() const {
    TFutasAllapot a;
    a.n = n_;
    a.minKiv = minKiv_;
    a.fut = Aktiv();
    a.rogzitett = rogzitett_;
    a.gyak = gyak_;
    for (int p = 1; p <= pozicio_; ++p) --a.gyak(perm_[p], p);
    a.utolso = utolso_;
    a.sorrendek = &sorrendek_;
    return a;
}

}  // namespace zorvanto
