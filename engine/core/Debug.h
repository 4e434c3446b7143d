#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

// The debug log. Lines go to stderr (above the configured level) and to every attached sink.
class Debug {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void log(std::string_view message);
    static void logWarning(std::string_view message);
    static void logError(std::string_view message);
    static void write(LogLevel level, std::string_view message);

    static int addSink(Sink sink);
    static void removeSink(int id);
    static void setConsoleLevel(LogLevel level);
    static void setConsoleEnabled(bool enabled);
    static int errorCount();
    static void resetCounts();
};

// Collects every log line while it lives; tests assert on it.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    int count(LogLevel level) const;
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    int sinkId_;
};
