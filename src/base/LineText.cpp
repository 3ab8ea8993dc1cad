/*
 * Writes and reads text that holds one value a line. LineWriter appends each formatted value to
 * its buffer and closes it with End, which keeps the line count in step. LineReader splits and
 * decodes the whole input at construction; Integer, Single and Text then each take one line
 * through Next, so values must be read in the order they were written. Whatever is refused goes
 * through Fail, which throws a LineError with the current line number.
 */
#include "base/LineText.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "base/AsciiText.h"
#include "base/PrivateProfile.h"

namespace tonevane {

LineError::LineError(int line, const std::string& reason)
    : std::runtime_error("line " + std::to_string(line) + ": " + reason),
      m_line(line),
      m_reason(reason) {}

std::string FormatInteger(long long n) {
    std::string text = n < 0 ? std::to_string(n) : " " + std::to_string(n);
    return text + " ";
}

std::string FormatSingle(double v) {
    // LineReader refuses infinity and NaN, so 0 is written in their place.
    if (!std::isfinite(v)) v = 0;
    const float single = static_cast<float>(v);
    char buffer[48];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, single, std::chars_format::general, 7);
    // to_chars writes no closing NUL, so the length has to come from result.ptr.
    std::string digits(buffer, result.ptr);
    // A negative zero would otherwise print with a minus sign.
    if (digits == "-0") digits = "0";
    if (const auto e = digits.find('e'); e != std::string::npos) digits[e] = 'E';
    const bool negative = !digits.empty() && digits[0] == '-';
    std::string body = negative ? digits.substr(1) : digits;
    // Drops the zero before the point: 0.5 becomes " .5 " and -0.25 becomes "-.25 ". A plain "0"
    // has no point after it and stays.
    if (body.size() > 1 && body[0] == '0' && body[1] == '.') body.erase(0, 1);
    return (negative ? "-" : " ") + body + " ";
}

void LineWriter::End() {
    m_data += "\r\n";
    ++m_lines;
}

void LineWriter::Integer(long long n) {
    m_data += FormatInteger(n);
    End();
}

void LineWriter::Single(double v) {
    m_data += FormatSingle(v);
    End();
}

void LineWriter::Text(std::string_view text) {
    m_data += OneLine(text);
    End();
}

std::string OneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    }
    return line;
}

LineReader::LineReader(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        // A last line without LF still counts, while a closing LF adds no empty line: "a\nb" and
        // "a\nb\n" both give two lines.
        const bool last = end == std::string_view::npos;
        if (last) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        m_lines.push_back(DecodeText(std::string(line)));
        start = last ? bytes.size() : end + 1;
    }
}

void LineReader::Fail(const std::string& reason) const { throw LineError(m_next, reason); }

const std::string& LineReader::Next(std::string_view what) {
    ++m_next;
    if (m_next > static_cast<int>(m_lines.size())) {
        Fail("the file ends before the " + std::string(what));
    }
    return m_lines[static_cast<std::size_t>(m_next - 1)];
}

long long LineReader::Integer(long long lo, long long hi, std::string_view what) {
    const std::string text = Trim(Next(what), " \t");
    std::string_view digits = text;
    // from_chars accepts a minus sign but no plus, so "+5" has to become "5" first.
    if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
    long long value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up, or "12x" would pass as 12. A number too large for long long
    // is caught through ec.
    if (digits.empty() || result.ec != std::errc() || result.ptr != digits.data() + digits.size()) {
        Fail("the " + std::string(what) + " should be a whole number, not \"" + text + "\"");
    }
    if (value < lo || value > hi) {
        Fail("the " + std::string(what) + " " + std::to_string(value) + " is not within " +
             std::to_string(lo) + ".." + std::to_string(hi));
    }
    return value;
}

double LineReader::Single(double lo, double hi, std::string_view what) {
    const std::string text = Trim(Next(what), " \t");
    std::string_view digits = text;
    if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                        std::chars_format::general);
    // from_chars also accepts "inf" and "nan". The finite test has to come before the range test,
    // because a NaN is neither below lo nor above hi.
    if (digits.empty() || result.ec != std::errc() || result.ptr != digits.data() + digits.size() ||
        !std::isfinite(value)) {
        Fail("the " + std::string(what) + " should be a number, not \"" + text + "\"");
    }
    if (value < lo || value > hi) {
        Fail("the " + std::string(what) + " " + Trim(FormatSingle(value), " ") + " is not within " +
             Trim(FormatSingle(lo), " ") + ".." + Trim(FormatSingle(hi), " "));
    }
    return value;
}

std::string LineReader::Text(std::string_view what) { return Next(what); }

std::string FixedWidthText(std::string_view text, std::size_t count) {
    std::string out;
    std::size_t characters = 0;
    std::size_t i = 0;
    while (i < text.size() && characters < count) {
        std::size_t length = Utf8CharacterLength(static_cast<unsigned char>(text[i]));
        // A character cut short by the end of the text is taken with the bytes that remain and
        // counts as one.
        if (i + length > text.size()) length = text.size() - i;
        out.append(text.substr(i, length));
        i += length;
        ++characters;
    }
    // The loop stops at count characters, so this subtraction cannot wrap. "ab" with count 4 gains
    // two blanks.
    out.append(count - characters, ' ');
    return out;
}

}  // namespace tonevane
