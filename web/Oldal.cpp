/*
 * Turns the page's events into changes of one state, with one run going at a time, and writes that
 * state out as JSON and as report lines. The editing and method handlers pass through Ellenoriz to
 * Futtat, which has Epit build the run, or queues the request while a run is going. Lep has to be
 * called repeatedly after that: it moves the run on and ends it through Befejez, which builds the
 * queued run if there is one. Gyak_, gen_ and sorrendek_ outlive the runs and are handed to each
 * new one.
 */
#include "web/Oldal.h"

#include <string>

#include "core/Permutacio.h"
#include "gui/foablak/EgeszKonverzio.h"
#include "lecke/ElemzesSor.h"
#include "web/Json.h"

namespace zorvanto::web {

namespace {

constexpr std::string_view kElotag = "Permutáció: ";
constexpr std::string_view kKezdoFelirat = "Permutáció:";
// What a screen reader says of the grid, as the desktop's window says it.
constexpr std::string_view kRacsNev = "Gyakoriságok";
constexpr std::string_view kRacsLeiras =
    "Hányszor került az egyes értékek mindegyike az egyes helyekre: soronként egy érték, oszloponként egy "
    "hely.";
// Said when the box refuses its text; the desktop shows it by the colour alone.
constexpr std::string_view kElutasitas = "N csak 1 és 10 közötti egész szám lehet.";
// The grid at start: 10 columns and rows, headers 1..9.
constexpr int kKezdoMeret = kMaxN - 1;

// P is read from index 1. The digits go in without separators, exactly as Lep appends them, so a
// live run's label and the final one agree.
std::string Felirat(const TPermutacio& P, int n) {
    std::string felirat(kElotag);
    for (int p = 1; p <= n; ++p) felirat += std::to_string(P[p]);
    return felirat;
}

std::string Utf8(std::u16string_view s) {
    std::string ki;
    for (std::size_t i = 0; i < s.size(); ++i) {
        std::uint32_t c = s[i];
        // The i + 1 test keeps a high surrogate at the very end from reading past the text. A pair
        // makes one code point and ++i skips its second half: D83D DE00 gives 0x10000 + 0xF400 +
        // 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
        else if (c >= 0xD800 && c < 0xE000)
            c = 0xFFFD;  // a lone surrogate
        if (c < 0x80) {
            ki += static_cast<char>(c);
        } else if (c < 0x800) {
            // For example é, U+00E9, becomes C3 A9: 0xE9 >> 6 is 3, and the low six bits are 0x29.
            ki += static_cast<char>(0xC0 | (c >> 6));
            ki += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            ki += static_cast<char>(0xE0 | (c >> 12));
            ki += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            ki += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            ki += static_cast<char>(0xF0 | (c >> 18));
            ki += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            ki += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            ki += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return ki;
}

}  // namespace

TOldal::TOldal() : lbPerm_(kKezdoFelirat) {}

void TOldal::edNEditingDone(std::u16string_view szoveg) {
    dobozSzoveg_ = szoveg;
    const std::optional<int> n = Ellenoriz(szoveg);
    // Leaving the box with N unchanged must not restart the run, so only an N other than the last
    // requested one goes on.
    if (n && *n != ElozoN_) Futtat(*n, MinKiv_);
}

void TOldal::rbMinKivClick(bool minKiv, std::u16string_view szoveg) {
    MinKiv_ = minKiv;
    if (MinKiv_ == ElozoMinKiv_) return;
    // In force at once, so that a click back to the earlier method during the run this one
    // starts is seen as the change it is.
    ElozoMinKiv_ = MinKiv_;
    // 0 equals no accepted N. If the text is refused below, a later valid N counts as changed,
    // even the one last run, until Epit sets ElozoN_ again.
    ElozoN_ = 0;
    dobozSzoveg_ = szoveg;
    if (const std::optional<int> n = Ellenoriz(szoveg)) Futtat(*n, MinKiv_);
}

// Works before a run too: the next one is then quiet from its first step. Switching to quiet
// disables the button, and Befejez enables it again once nothing is queued.
void TOldal::btLassanClick() {
    if (!btLassan_) return;  // a disabled button takes no clicks
    Lassan_ = !Lassan_;
    if (!Lassan_) btLassan_ = false;
}

// A refusal leaves N_ as it was and changes only the box. The red stays until Epit builds a run.
std::optional<int> TOldal::Ellenoriz(std::u16string_view szoveg) {
    const auto v = EgeszKonverzio(szoveg);
    if (!v || *v <= 0 || *v > kMaxN) {
        piros_ = true;
        dobozSzoveg_ = u"4";
        ++elutasitas_;
        return std::nullopt;
    }
    N_ = *v;
    return N_;
}

// A run on hand ends at its next step and the new one is built then, so no run ever starts
// inside another.
void TOldal::Futtat(int n, bool minKiv) {
    ElozoN_ = n;
    if (Fut()) {
        // A later request replaces one still waiting, so only the last is built. A run already
        // complete is not overridden, and Befejez still shows its result.
        kovetkezo_ = TKeres{n, minKiv};
        if (!futas_->Kesz()) futas_->Felulir();
        return;
    }
    Epit(n, minKiv);
}

void TOldal::Epit(int n, bool minKiv) {
    piros_ = false;
    // emplace destroys the earlier run first, so whatever is needed from it, such as Jelentes,
    // must be taken before this.
    futas_.emplace(n, minKiv, gen_, Gyak_, sorrendek_);
    racsN_ = n;
    ElozoN_ = n;
}

bool TOldal::Lep(int lepes) {
    for (int i = 0; i < lepes && Fut(); ++i) {
        // Fut() also holds for an inactive run with a request waiting; this branch lets Befejez
        // build that one. A finished live run is closed here too, one iteration after its last
        // position.
        if (!futas_->Aktiv() || futas_->Kesz()) {
            Befejez();
        } else if (!Lassan_) {
            futas_->Csendesit(1);
            Befejez();
        } else {
            const TFutas::TLepes l = futas_->Lep();
            // Position 1 begins a new permutation, so the label restarts: values 3, 1, 2 show as
            // "Permutáció: 312".
            if (l.pozicio == 1) lbPerm_ = kElotag;
            lbPerm_ += std::to_string(l.ertek);
        }
    }
    return Fut();
}

void TOldal::Befejez() {
    // An overridden run skips this and leaves the label alone, but is still reported below.
    if (futas_->Kesz()) {
        Mutat();
        futas_->Lezar();
    }
    futasok_.push_back(futas_->Jelentes());
    if (kovetkezo_) {
        // Copied before the reset, which destroys the stored request. Returning early keeps
        // Lassan_ and btLassan_, so quiet mode carries over to the queued run.
        const TKeres k = *kovetkezo_;
        kovetkezo_.reset();
        Epit(k.n, k.minKiv);
        return;
    }
    Lassan_ = true;
    btLassan_ = true;
}

void TOldal::Mutat() {
    lbPerm_ = Felirat(futas_->Perm(), futas_->N());
}

std::string TOldal::AllapotJson() const {
    TJson j;
    j.Kulcs("edN").Szoveg(Utf8(dobozSzoveg_));
    j.Kulcs("piros").Logikai(piros_);
    j.Kulcs("elutasitas").Szam(elutasitas_);
    j.Kulcs("N").Szam(N_);
    j.Kulcs("ElozoN").Szam(ElozoN_);
    j.Kulcs("MinKiv").Logikai(MinKiv_);
    j.Kulcs("Lassan").Logikai(Lassan_);
    j.Kulcs("btLassan").Logikai(btLassan_);
    j.Kulcs("lbPerm").Szoveg(lbPerm_);
    j.Kulcs("fut").Logikai(Fut());
    j.Kulcs("n").Szam(racsN_);
    j.Kulcs("elutasitasSzoveg").Szoveg(kElutasitas);
    j.Kulcs("tablaNev").Szoveg(kRacsNev);
    j.Kulcs("tablaLeiras").Szoveg(kRacsLeiras);
    j.Kulcs("kezdoMeret").Szam(kKezdoMeret);
    j.Kulcs("oszlopFej").TombEleje();
    for (int p = 1; p <= kMaxN; ++p) j.Szoveg(std::to_string(p) + ". hely");
    j.TombVege();
    j.Kulcs("sorFej").TombEleje();
    for (int v = 1; v <= kMaxN; ++v) j.Szoveg(std::to_string(v) + ". érték");
    j.TombVege();
    j.Kulcs("cellak").TombEleje();
    // Row by row: with racsN_ 4, value 2 at place 3 is element 6, counting from 0. Before the
    // first run the array is empty, while the headers always go up to kMaxN.
    for (int v = 1; v <= racsN_; ++v)
        for (int p = 1; p <= racsN_; ++p) j.Szam(Gyak_(v, p));
    j.TombVege();
    return j.Kesz();
}

std::string TOldal::JelentesSorok() const {
    const auto egy = [](bool b) { return b ? "1" : "0"; };
    std::string s;
    s += "edN: " + Utf8(dobozSzoveg_) + '\n';
    s += std::string("edN.piros: ") + egy(piros_) + '\n';
    s += "N: " + std::to_string(N_) + '\n';
    s += "ElozoN: " + std::to_string(ElozoN_) + '\n';
    s += std::string("MinKiv: ") + egy(MinKiv_) + '\n';
    s += std::string("Lassan: ") + egy(Lassan_) + '\n';
    s += std::string("btLassan: ") + egy(btLassan_) + '\n';
    s += "lbPerm: " + lbPerm_ + '\n';
    // In the order the runs ended, overridden ones included.
    for (const TFutasJelentes& f : futasok_)
        s += "futas: " + std::to_string(f.n) + ' ' + (f.minKiv ? "MinKiv" : "Beszur") + ' ' +
             std::to_string(f.huzott) + ' ' + std::to_string(f.eloben) + ' ' +
             (f.teljes ? "teljes" : "felulirt") + '\n';
    if (const std::string sor = ElemzesSor(FutasAllapot()); !sor.empty()) s += sor + '\n';
    // The grid as the desktop copies it: headers, then a row per value, tab-separated.
    const int meret = racsN_ > 0 ? racsN_ : kKezdoMeret;
    s += "racs:\n";
    // The tab before each number leaves the corner cell empty. Before the first run the rows keep
    // their tabs but have blank cells.
    for (int p = 1; p <= meret; ++p) s += '\t' + std::to_string(p);
    s += '\n';
    for (int v = 1; v <= meret; ++v) {
        s += std::to_string(v);
        for (int p = 1; p <= meret; ++p)
            s += '\t' + (racsN_ > 0 ? std::to_string(Gyak_(v, p)) : std::string());
        s += '\n';
    }
    return s;
}

}  // namespace zorvanto::web
