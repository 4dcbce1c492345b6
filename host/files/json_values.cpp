#include "host/files/json_values.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "host/files/base64.h"

namespace refhost {
namespace {

constexpr const char* kNaN = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kMinusInfinity = "-Infinity";
constexpr const char* kBase64Member = "base64";

// The double that JSON carries for a float: the shortest decimal that reads back as the float,
// when that decimal read as a double still narrows to the same float; else the float's exact
// value. Either way the double narrows back to the very float written.
double wireDouble(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = 0;
  std::from_chars(text, written.ptr, shortest);
  return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

}  // namespace

bool isUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    uint32_t code = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      code = lead & 0x07;
    } else {
      return false;
    }
    if (text.size() - i < length) return false;
    for (size_t j = 1; j < length; ++j) {
      const auto next = static_cast<unsigned char>(text[i + j]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and code points past Unicode's end are not UTF-8.
    static constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

WrittenJson realJson(HostReal value) {
  if (std::isnan(value)) return kNaN;
  if (std::isinf(value)) return value > 0 ? kInfinity : kMinusInfinity;
  return wireDouble(value);
}

WrittenJson pointJson(HostPoint point) {
  return WrittenJson::array({realJson(point.h), realJson(point.v)});
}

WrittenJson matrixJson(const HostMatrix& m) {
  return WrittenJson::array(
      {realJson(m.a), realJson(m.b), realJson(m.c), realJson(m.d), realJson(m.tx), realJson(m.ty)});
}

WrittenJson textJson(const std::string& text) {
  if (isUtf8(text)) return text;
  return WrittenJson{{kBase64Member, encodeBase64(text)}};
}

std::optional<HostReal> realFrom(const ReadJson& value) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (text == kNaN) return std::numeric_limits<HostReal>::quiet_NaN();
    if (text == kInfinity) return std::numeric_limits<HostReal>::infinity();
    if (text == kMinusInfinity) return -std::numeric_limits<HostReal>::infinity();
    return std::nullopt;
  }
  if (!value.is_number()) return std::nullopt;
  // Numbers up to half a step past the largest float round to it (the shortest form of that
  // float, 3.4028235e38, lies there); from the halfway point on they would round to infinity.
  static const double kRoundsToInfinity = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
  const double number = value.get<double>();
  if (!(std::fabs(number) < kRoundsToInfinity)) return std::nullopt;
  return static_cast<HostReal>(number);
}

std::optional<HostPoint> pointFrom(const ReadJson& value) {
  if (!value.is_array() || value.size() != 2) return std::nullopt;
  const auto h = realFrom(value[0]);
  const auto v = realFrom(value[1]);
  if (!h || !v) return std::nullopt;
  return HostPoint{*h, *v};
}

std::optional<HostMatrix> matrixFrom(const ReadJson& value) {
  if (!value.is_array() || value.size() != 6) return std::nullopt;
  HostReal parts[6];
  for (size_t i = 0; i < 6; ++i) {
    const auto part = realFrom(value[i]);
    if (!part) return std::nullopt;
    parts[i] = *part;
  }
  return HostMatrix{parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
}

std::optional<std::string> textFrom(const ReadJson& value) {
  if (value.is_string()) return value.get<std::string>();
  if (!value.is_object() || value.size() != 1 || !value.contains(kBase64Member)) {
    return std::nullopt;
  }
  const ReadJson& encoded = value[kBase64Member];
  if (!encoded.is_string()) return std::nullopt;
  auto bytes = decodeBase64(encoded.get_ref<const std::string&>());
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace refhost
