// The two programs' command lines tested alike: a case is the arguments after the program's
// name, the status ParancssorKezel returns, what standard output starts with and all of
// standard error; GoogleTest and CTest list it by a name made of its arguments.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace zorvanto::proba {

struct ParancssorEset {
    std::vector<std::string> argumentumok;  // after the program's name
    std::optional<int> allapot;
    std::string kiKezdete;  // what standard output starts with
    std::string hiba;       // all of standard error
    std::string nev = {};   // the case's name where its arguments would make a long one
};

// A case is named by its arguments, so that a failing one says which.
inline void PrintTo(const ParancssorEset& e, std::ostream* ki) {
    if (e.argumentumok.empty()) *ki << "argumentum nelkul";
    for (std::size_t i = 0; i < e.argumentumok.size(); ++i)
        *ki << (i > 0 ? " " : "") << '"' << e.argumentumok[i] << '"';
}

// The same name as an identifier, for GoogleTest's and CTest's lists: every dash is an
// underscore, "=" reads "egyenlo", other marks become underscores; arguments are joined by
// one underscore. A case of many arguments carries a short name of its own.
inline std::string EsetNev(const ::testing::TestParamInfo<ParancssorEset>& eset) {
    if (!eset.param.nev.empty()) return eset.param.nev;
    std::string nev;
    for (const std::string& argumentum : eset.param.argumentumok) {
        if (!nev.empty()) nev += '_';
        if (argumentum.empty()) nev += "Ures";
        for (const char c : argumentum) {
            if (std::isalnum(static_cast<unsigned char>(c)) != 0)
                nev += c;
            else
                nev += c == '=' ? "_egyenlo_" : "_";
        }
    }
    return nev.empty() ? "ArgumentumNelkul" : nev;
}

struct ParancssorValasz {
    std::optional<int> allapot;
    std::string ki, hiba;
};

using ParancssorKezelo = std::optional<int> (*)(std::span<char* const>, std::ostream&, std::ostream&);

// The handler on argv = program, argumentumok; with irhatatlan, standard output refuses
// every write, as a closed one would.
inline ParancssorValasz Kezel(ParancssorKezelo kezel, const std::string& program,
                              const std::vector<std::string>& argumentumok, bool irhatatlan = false) {
    std::vector<std::string> szovegek = {program};
    szovegek.insert(szovegek.end(), argumentumok.begin(), argumentumok.end());
    std::vector<char*> argv(szovegek.size());
    std::transform(szovegek.begin(), szovegek.end(), argv.begin(), [](std::string& s) { return s.data(); });
    std::ostringstream ki;
    std::ostringstream hiba;
    if (irhatatlan) ki.setstate(std::ios::badbit);
    const std::optional<int> allapot = kezel(argv, ki, hiba);
    return {allapot, ki.str(), hiba.str()};
}

// The case's status and streams; nothing on standard output where it expects nothing.
inline void Ellenoriz(const ParancssorEset& e, const ParancssorValasz& v) {
    EXPECT_EQ(v.allapot, e.allapot);
    EXPECT_TRUE(v.ki.starts_with(e.kiKezdete)) << v.ki;
    if (e.kiKezdete.empty()) {
        EXPECT_EQ(v.ki, "");
    }
    EXPECT_EQ(v.hiba, e.hiba);
}

}  // namespace zorvanto::proba
