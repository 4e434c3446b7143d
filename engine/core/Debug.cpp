/*
 * Sends each log line to a stderr logger and then to the attached sinks, with everything held in
 * one state object created on first use. The level and the on/off switch filter the console only;
 * the sinks and the error count see every line. LogCapture is itself such a sink, attached from
 * its construction to its destruction.
 */
#include "engine/core/Debug.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>

namespace {

struct LogState {
    std::map<int, Debug::Sink> sinks;
    int nextId = 1;
    int errors = 0;
    LogLevel consoleLevel = LogLevel::Info;
    bool consoleEnabled = true;
    std::shared_ptr<spdlog::logger> console = spdlog::stderr_color_mt("stuntline");
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

void Debug::log(std::string_view message) { write(LogLevel::Info, message); }
void Debug::logWarning(std::string_view message) { write(LogLevel::Warning, message); }
void Debug::logError(std::string_view message) { write(LogLevel::Error, message); }

void Debug::write(LogLevel level, std::string_view message) {
    LogState& s = state();
    if (level == LogLevel::Error) ++s.errors;
    if (s.consoleEnabled && level >= s.consoleLevel) {
        const auto spd = level == LogLevel::Error     ? spdlog::level::err
                         : level == LogLevel::Warning ? spdlog::level::warn
                                                      : spdlog::level::info;
        // The message goes in as an argument, not as the format, so braces in it are printed as
        // they are.
        s.console->log(spd, "{}", message);
    }
    const std::string text(message);
    // A sink may remove itself while it runs, so walk a copy.
    const auto sinks = s.sinks;
    // A sink removed by an earlier one in this walk still gets this line; one added now starts
    // with the next.
    for (const auto& [id, sink] : sinks) sink(level, text);
}

int Debug::addSink(Sink sink) {
    LogState& s = state();
    // Ids count up from 1 and are not reused, so removing an old id can't detach a newer sink.
    s.sinks.emplace(s.nextId, std::move(sink));
    return s.nextId++;
}

void Debug::removeSink(int id) { state().sinks.erase(id); }
void Debug::setConsoleLevel(LogLevel level) { state().consoleLevel = level; }
void Debug::setConsoleEnabled(bool enabled) { state().consoleEnabled = enabled; }
int Debug::errorCount() { return state().errors; }
void Debug::resetCounts() { state().errors = 0; }

// The sink captures this object's address, so the destructor has to detach it. lines_ is declared
// before sinkId_ and is therefore ready before a line can arrive.
LogCapture::LogCapture()
    : sinkId_(Debug::addSink([this](LogLevel level, const std::string& text) {
          lines_.push_back({level, text});
      })) {}

LogCapture::~LogCapture() { Debug::removeSink(sinkId_); }

bool LogCapture::contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.text.find(text) != std::string::npos; });
}

int LogCapture::count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
}
