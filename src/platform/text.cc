#include "platform/text.h"

namespace platform {

namespace {
Pos Length(std::string_view text) { return static_cast<Pos>(text.size()); }
}  // namespace

Pos Find(std::string_view text, std::string_view pattern, Pos start) {
  if (text.empty() || start > Length(text)) return 0;
  if (pattern.empty()) return start >= 1 ? start : 0;
  if (start < 1) start = 1;
  auto at = text.find(pattern, static_cast<size_t>(start - 1));
  return at == std::string_view::npos ? 0 : static_cast<Pos>(at) + 1;
}

std::string_view Mid(std::string_view text, Pos start, Pos length) {
  if (length <= 0) return {};
  if (start < 1) {
    length += start - 1;
    start = 1;
  }
  if (length <= 0 || start > Length(text)) return {};
  Pos available = Length(text) - (start - 1);
  return text.substr(static_cast<size_t>(start - 1),
                     static_cast<size_t>(length < available ? length : available));
}

std::string_view Mid(std::string_view text, Pos start) {
  if (start < 1) start = 1;
  if (start > Length(text)) return {};
  return text.substr(static_cast<size_t>(start - 1));
}

std::string_view Left(std::string_view text, Pos count) {
  if (count <= 0) return {};
  if (count >= Length(text)) return text;
  return text.substr(0, static_cast<size_t>(count));
}

}  // namespace platform
