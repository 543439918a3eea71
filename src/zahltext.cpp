/*
 * Keeps the one decimal separator of the process; a reference from Dezimaltrenner() also shows
 * values set later.
 */
#include "zahltext.h"

#include <utility>

namespace {

std::string& AktuellerTrenner() {
    static std::string trenner = ".";
    return trenner;
}

} // namespace

const std::string& Dezimaltrenner() noexcept {
    return AktuellerTrenner();
}

void DezimaltrennerSetzen(std::string trenner) {
    AktuellerTrenner() = trenner.empty() ? std::string(".") : std::move(trenner);
}
