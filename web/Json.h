// A JSON object written field by field, for what the page's worker hands to the page: the
// texts stay UTF-8, only what JSON must escape is escaped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lecke/JelentesSzam.h"

namespace zorvanto::web {

// Builds the text by appending to one string that holds the inside of the outermost object; Kesz
// adds its braces. Values, keys and openings first go through Vesszo, which settles from two flags
// whether a comma is due. So Kulcs("n").Szam(3).Kulcs("k").TombEleje().Szam(1).Szam(2).TombVege()
// gives "n":3,"k":[1,2]. The caller pairs openings with closings and follows a key with one value.
class TJson {
public:
    TJson& Kulcs(std::string_view k) {
        Vesszo();
        Idez(k);
        s_ += ':';
        ertekJon_ = true;
        return *this;
    }
    TJson& Szoveg(std::string_view v) {
        Vesszo();
        Idez(v);
        return *this;
    }
    TJson& Szam(std::int64_t v) {
        Vesszo();
        s_ += std::to_string(v);
        return *this;
    }
    // Nine significant digits, as the state report writes its numbers.
    TJson& Valos(double v) {
        Vesszo();
        const std::string t = JelentesSzam(v);
        // JSON has no way to write NaN or infinity, so these become null.
        s_ += t == "nan" || t == "inf" || t == "-inf" ? std::string("null") : t;
        return *this;
    }
    TJson& Logikai(bool v) {
        Vesszo();
        s_ += v ? "true" : "false";
        return *this;
    }
    // Goes in unescaped, so the argument must already be one complete JSON value.
    TJson& Nyers(std::string_view json) {
        Vesszo();
        s_ += json;
        return *this;
    }
    TJson& TombEleje() { return Nyit('['); }
    TJson& TombVege() { return Zar(']'); }
    TJson& ObjektumEleje() { return Nyit('{'); }
    TJson& ObjektumVege() { return Zar('}'); }
    std::string Kesz() const { return '{' + s_ + '}'; }

private:
    TJson& Nyit(char c) {
        Vesszo();
        s_ += c;
        elso_ = true;
        return *this;
    }
    TJson& Zar(char c) {
        s_ += c;
        // The closed bracket counts as a written value, even when empty, so its next sibling gets
        // a comma.
        elso_ = false;
        return *this;
    }
    void Vesszo() {
        if (ertekJon_) {
            ertekJon_ = false;
            return;
        }
        if (!elso_) s_ += ',';
        elso_ = false;
    }
    void Idez(std::string_view v) {
        s_ += '"';
        for (const char c : v) {
            // Where char is signed, UTF-8 bytes from 0x80 up would compare as negative and be
            // escaped as control characters.
            const auto b = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                s_ += '\\';
                s_ += c;
            } else if (b < 0x20) {
                constexpr std::string_view kJegyek = "0123456789abcdef";
                s_ += "\\u00";
                s_ += kJegyek[b >> 4];
                s_ += kJegyek[b & 15];
            } else {
                s_ += c;
            }
        }
        s_ += '"';
    }

    std::string s_;
    bool elso_ = true;
    bool ertekJon_ = false;
};

}  // namespace zorvanto::web
