#pragma once
// Files of one value a line, as the chord file is: a writer that prints whole numbers as " 5 " /
// "-5 ", single-precision values in up to 7 significant digits (".5", "1E-06") and texts whole,
// with CR LF after every line; and a reader that takes LF or CR LF, a UTF-8 byte-order mark,
// blanks around numbers and every decimal form, and names the line of anything it refuses.
// Numbers never depend on the locale.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tonevane {

// A value the reader refused, with its 1-based line.
class LineError : public std::runtime_error {
  public:
    LineError(int line, const std::string& reason);
    int Line() const { return m_line; }
    const std::string& Reason() const { return m_reason; }

  private:
    int m_line;
    std::string m_reason;
};

class LineWriter {
  public:
    void Integer(long long n);
    void Single(double v);
    // The text on one line: CR, LF and NUL become blanks, so no later value moves.
    void Text(std::string_view text);

    const std::string& Data() const { return m_data; }
    int Lines() const { return m_lines; }

  private:
    void End();
    std::string m_data;
    int m_lines = 0;
};

// The number forms on their own, for the writer and for tests.
std::string FormatInteger(long long n);
std::string FormatSingle(double v);

class LineReader {
  public:
    // bytes: the whole file; text is UTF-8, with Windows-1252 for bytes that are not.
    explicit LineReader(std::string_view bytes);

    // The next line as a whole number within lo..hi; `what` names it in the error.
    long long Integer(long long lo, long long hi, std::string_view what);
    // The next line as a finite decimal number within lo..hi.
    double Single(double lo, double hi, std::string_view what);
    // The next line whole, blanks kept.
    std::string Text(std::string_view what);

    // The line of the value read last (0 before any).
    int Line() const { return m_next; }
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    // Throws a LineError for the value read last.
    [[noreturn]] void Fail(const std::string& reason) const;

  private:
    const std::string& Next(std::string_view what);
    std::vector<std::string> m_lines;
    int m_next = 0;
};

// The text with CR, LF and NUL turned into blanks, so it stays one line.
std::string OneLine(std::string_view text);

// The first `count` characters of a UTF-8 text, padded with blanks to `count` characters.
std::string FixedWidthText(std::string_view text, std::size_t count);

}  // namespace tonevane
