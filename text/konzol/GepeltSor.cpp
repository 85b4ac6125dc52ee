#include "text/konzol/GepeltSor.h"

#include <algorithm>

namespace zorvanto::text {
namespace {

// A 32-bit value has at most 10 decimal digits after its leading zeros, so a run cut to 16
// leaves every word on the same side: a longer run of zeros only adds leading zeros (or, after
// a digit, overflows either way), any other longer run cannot be part of a number at all.
constexpr std::uint64_t kSzoFutam = 16;

}  // namespace

void GepeltSor::Hozzaad(char c) {
    ++hossz_;
    if (tobb_ == 0 && !futamok_.empty() && futamok_.back().kar == c) {
        ++futamok_.back().db;
    } else if (tobb_ == 0 && futamok_.size() < MaxFutam) {
        futamok_.push_back({c, 1});
    } else {
        ++tobb_;
    }
}

bool GepeltSor::Visszatorol() noexcept {
    if (hossz_ == 0) return false;
    --hossz_;
    if (tobb_ > 0) {
        --tobb_;
    } else if (--futamok_.back().db == 0) {
        futamok_.pop_back();
    }
    return true;
}

std::uint64_t GepeltSor::SzoTorol() noexcept {
    const std::uint64_t elotte = hossz_;
    hossz_ -= tobb_;
    const bool vagott = tobb_ > 0;
    tobb_ = 0;
    if (!vagott)
        while (!futamok_.empty() && futamok_.back().kar == ' ') {
            hossz_ -= futamok_.back().db;
            futamok_.pop_back();
        }
    while (!futamok_.empty() && futamok_.back().kar != ' ') {
        hossz_ -= futamok_.back().db;
        futamok_.pop_back();
    }
    return elotte - hossz_;
}

void GepeltSor::Torol() noexcept {
    futamok_.clear();
    tobb_ = 0;
    hossz_ = 0;
}

bool GepeltSor::KovetkezoSzo(std::size_t& hol, std::string& szo) const {
    szo.clear();
    while (hol < futamok_.size() && futamok_[hol].kar == ' ') ++hol;
    if (hol >= futamok_.size()) {
        if (tobb_ == 0 || hol > futamok_.size()) return false;
        hol = futamok_.size() + 1;  // the counted end, read once
        return true;
    }
    for (; hol < futamok_.size() && futamok_[hol].kar != ' '; ++hol)
        szo.append(static_cast<std::size_t>(std::min(futamok_[hol].db, kSzoFutam)), futamok_[hol].kar);
    if (hol == futamok_.size() && tobb_ > 0) {
        szo.clear();
        hol = futamok_.size() + 1;
    }
    return true;
}

}  // namespace zorvanto::text
