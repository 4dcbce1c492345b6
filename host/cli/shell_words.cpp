/*
 * Converts command words into typed values; each refusal is a CommandError quoting the word.
 * parseInteger and parseHandleValue share parseWhole, parsePoint builds on parseReal, and
 * parsePaint looks pattern names up in the host's current document. parseDrawingOptions finds
 * where the trailing options begin, then reads keyword and value pairs to the end, handing values
 * to parsePaint, parseReal and checkLabel.
 */
#include "host/cli/shell_words.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "host/cli/shell.h"
#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/document/paint.h"

namespace refhost {

namespace {

// from_chars in base 10 takes no '+', no spaces and no "0x"; '-' only for signed types, so "-1" is
// no handle value. Text out of range, such as "2147483648" for int32_t, sets result_out_of_range,
// and trailing text such as "12px" leaves ptr short of end.
template <typename Number>
Number parseWhole(const std::string& word, const char* what) {
  Number value = 0;
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end || word.empty()) {
    throw CommandError("'" + word + "' is not " + what);
  }
  return value;
}

}  // namespace

int32_t parseInteger(const std::string& word) {
  return parseWhole<int32_t>(word, "a whole number");
}

uint32_t parseHandleValue(const std::string& word) {
  return parseWhole<uint32_t>(word, "a handle value");
}

HostReal parseReal(const std::string& word) {
  HostReal value = 0;
  // from_chars refuses a leading '+', so one is skipped here; "+" alone leaves begin equal to end
  // and is refused.
  const char* begin = word.data() + (!word.empty() && word[0] == '+' ? 1 : 0);
  const char* end = word.data() + word.size();
  // Fixed format reads no exponent, so "1e3" stops at 'e' and fails the end check. from_chars
  // still reads "inf" and "nan", which isfinite then refuses.
  const auto result = std::from_chars(begin, end, value, std::chars_format::fixed);
  if (result.ec != std::errc() || result.ptr != end || begin == end || !std::isfinite(value)) {
    throw CommandError("'" + word + "' is not a number");
  }
  return value;
}

HostPoint parsePoint(const std::string& word) {
  // Splits at the first comma: "10.5,-3" gives 10.5 and -3, while "1,2,3" fails because "2,3" is
  // not a number, and a space after the comma fails too.
  const size_t comma = word.find(',');
  if (comma == std::string::npos) throw CommandError("'" + word + "' is not a point X,Y");
  return HostPoint{parseReal(word.substr(0, comma)), parseReal(word.substr(comma + 1))};
}

bool parseSwitch(const std::string& word) {
  if (word == "on") return true;
  if (word == "off") return false;
  throw CommandError("'" + word + "' is neither on nor off");
}

HostErr parseCode(const std::string& word) {
  // Exactly four characters between two single quotes; any other quoted word falls through to
  // parseInteger and is refused there.
  if (word.size() == 6 && word.front() == '\'' && word.back() == '\'') {
    return HOST_FOURCC(word[1], word[2], word[3], word[4]);
  }
  return parseInteger(word);
}

HostColor parsePaint(Host& host, const std::string& word) {
  if (word == "none") return noColor();
  // Each pair is read in base 16, either case: "#ff8000" gives 255, 128 and 0, scaled to 1.0,
  // about 0.502 and 0.
  if (word.size() == 7 && word[0] == '#') {
    int components[3];
    for (int i = 0; i < 3; ++i) {
      const char* first = word.data() + 1 + 2 * i;
      const auto result = std::from_chars(first, first + 2, components[i], 16);
      if (result.ec != std::errc() || result.ptr != first + 2) {
        throw CommandError("'" + word + "' is not a colour #rrggbb");
      }
    }
    return rgbColor(components[0] / 255.0f, components[1] / 255.0f, components[2] / 255.0f);
  }
  const std::string prefix = "pattern:";
  // A starts-with test: rfind from position 0 can only match at 0.
  if (word.rfind(prefix, 0) == 0) {
    const std::string name = word.substr(prefix.size());
    Documents& documents = host.documents();
    Document& document = documents.requireCurrent();
    // A swatch of the name wins only when its colour as shown is a pattern; any other swatch falls
    // through to the patterns of that name.
    if (const Swatch* swatch = documents.findSwatch(document, name)) {
      const HostColor color = documents.colorAsShown(swatch->color);
      if (color.kind == HOST_COLOR_PATTERN) return color;
    }
    if (const Pattern* pattern = documents.findPatternNamed(document, name, false)) {
      return patternColor(pattern->handle);
    }
    throw CommandError("no pattern named '" + name + "'");
  }
  throw CommandError("'" + word + "' is no paint (none, #rrggbb or pattern:NAME)");
}

const std::string& checkLabel(const std::string& word) {
  // Bytes are cast to unsigned char because the <cctype> functions take values of unsigned char or
  // EOF. "_x1" and "a.b-c" pass; "1x", "a b" and the empty word are refused.
  const bool ok =
      !word.empty() && !std::isdigit(static_cast<unsigned char>(word[0])) && word.size() <= 255 &&
      std::all_of(word.begin(), word.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
      });
  if (!ok) {
    throw CommandError("'" + word +
                       "' cannot be a label (letters, digits, _ - . and not a digit first)");
  }
  // Returns the same reference, so the check can sit inline in an assignment.
  return word;
}

DrawingOptions parseDrawingOptions(Host& host, const std::vector<std::string>& words, size_t first,
                                   bool paintAllowed) {
  DrawingOptions options;
  size_t i = first;
  // Options are pairs of words at the end; find where they begin.
  auto isOption = [&](const std::string& word) {
    return word == "as" ||
           (paintAllowed && (word == "fill" || word == "stroke" || word == "width"));
  };
  while (i < words.size() && !isOption(words[i])) ++i;
  options.firstOption = i;
  for (; i < words.size(); i += 2) {
    const std::string& option = words[i];
    // After the first keyword every word must alternate keyword and value; a repeated option
    // overwrites the earlier value.
    if (!isOption(option)) throw CommandError("unexpected '" + option + "'");
    if (i + 1 >= words.size()) throw CommandError("'" + option + "' needs a value");
    const std::string& value = words[i + 1];
    if (option == "fill") {
      options.paint.fill = parsePaint(host, value);
    } else if (option == "stroke") {
      options.paint.stroke = parsePaint(host, value);
    } else if (option == "width") {
      const HostReal width = parseReal(value);
      if (width < 0) throw CommandError("a stroke width cannot be negative");
      options.paint.strokeWidth = width;
    } else {
      options.label = checkLabel(value);
    }
  }
  return options;
}

}  // namespace refhost
