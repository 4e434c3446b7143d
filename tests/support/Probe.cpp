/*
 * Keeps one journal for the whole process, picks one label's hooks out of it, and registers the
 * component's members for reflection.
 */
#include "tests/support/Probe.h"

#include "engine/core/ClassState.h"
#include "engine/core/Reflect.h"

std::vector<std::string>& Probe::journal() {
    static std::vector<std::string> lines;
    return lines;
}

std::vector<std::string> Probe::hooksOf(const std::string& label) {
    std::vector<std::string> hooks;
    // The colon is part of the match, so label "A" takes "Start" from "A:Start" but nothing from
    // "AB:Start".
    for (const auto& line : journal())
        if (line.rfind(label + ":", 0) == 0) hooks.push_back(line.substr(label.size() + 1));
    return hooks;
}

void Probe::reflect(Reflect<Probe>& r) {
    r.field("label", &Probe::label)
        .field("count", &Probe::count)
        .field("speed", &Probe::speed)
        .field("other", &Probe::other)
        .field("partner", &Probe::partner)
        .field("onPoke", &Probe::onPoke)
        .method("Poke", &Probe::Poke)
        .method("Add", &Probe::Add);
}

STUNTLINE_COMPONENT(Probe);

static const ClassState::Registrar resetJournal{[] { Probe::journal().clear(); }};
