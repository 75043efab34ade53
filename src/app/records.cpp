#include "app/records.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "app/codepage.h"
#include "app/codepage_tables.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kormist {

namespace {

// Appends the field as written, each quote of a text doubled, copying the text in runs.
void appendQuoted(std::string& out, std::string_view text) {
  putQuoted(text, [&out](std::string_view piece) { out.append(piece); });
}

void appendField(std::string& out, const Field& field) {
  if (field.quoted)
    appendQuoted(out, field.value);
  else
    out += field.value;
}

// The room a field takes as written, counting quotes as two plus their share of doubles.
size_t roomFor(const Field& field) {
  return field.value.size() + (field.quoted ? field.value.size() / 16 + 2 : 0);
}

}  // namespace

std::string encodeField(const Field& field) {
  std::string out;
  out.reserve(roomFor(field));
  appendField(out, field);
  return out;
}

std::string encodeRecord(const Record& record) {
  std::string out;
  size_t room = 2 + record.size();
  for (const Field& field : record) room += roomFor(field);
  out.reserve(room);
  for (size_t i = 0; i < record.size(); ++i) {
    if (i > 0) out += ',';
    appendField(out, record[i]);
  }
  out += "\r\n";
  return out;
}

void appendTextRecord(std::string& out, std::string_view text) {
  appendQuoted(out, text);
  out += "\r\n";
}

namespace {

// How the bytes of a quoted text become the program's text. Each way says which bytes
// need more than a copy (besides the quote, which always does) and what they become.
//
// Text: the data is the program's own UTF-8 already; only doubled quotes are undone.
struct AsText {
  static constexpr bool kHighBytesAreEvents = false;
  static size_t expand(const char* p, const char*, char* o, size_t& written) {
    *o = *p;
    written = 1;
    return 1;
  }
};

// A Windows-1252 file: each byte past ASCII becomes its character's UTF-8 form.
struct FromCodePage {
  static constexpr bool kHighBytesAreEvents = true;
  static size_t expand(const char* p, const char*, char* o, size_t& written) {
    const auto b = static_cast<unsigned char>(*p);
    std::memcpy(o, codepage::kUtf8Of.bytes[b].data(), 4);
    written = codepage::kUtf8Of.length[b];
    return 1;
  }
};

// A UTF-8 file: a well-formed character stays as it is; a byte that is not part of one
// is taken as its Windows-1252 character, so the program only ever holds well-formed text.
struct FromUtf8File {
  static constexpr bool kHighBytesAreEvents = true;
  static size_t expand(const char* p, const char* end, char* o, size_t& written) {
    char32_t c = 0;
    const size_t len = codepage::utf8Length(p, end, c);
    if (len != 0) {
      std::memcpy(o, p, len);
      written = len;
      return len;
    }
    return FromCodePage::expand(p, end, o, written);
  }
};

// Where a quoted text is decoded before it is copied into a value of its own size: one
// buffer for the whole file, never cleared (its bytes are only read after being written),
// so that room set aside for a large text costs nothing until it is used.
class Scratch {
 public:
  // Room for at least `bytes` from the start, keeping the first `used` bytes.
  char* reserve(size_t bytes, size_t used) {
    if (bytes <= capacity_) return data_.get();
    const size_t capacity = std::max(bytes, capacity_ * 2);
    std::unique_ptr<char[]> grown(new char[capacity]);
    if (used != 0) std::memcpy(grown.get(), data_.get(), used);
    data_ = std::move(grown);
    capacity_ = capacity;
    return data_.get();
  }
  size_t capacity() const { return capacity_; }

 private:
  std::unique_ptr<char[]> data_;
  size_t capacity_ = 0;
};

// Decodes the quoted text that starts at data[pos] (just after its opening quote) into
// out and returns the position of its closing quote, or npos when it has none. Sixteen
// bytes are looked at together: runs with no quote (and, when the coding says so, no
// byte past ASCII) are copied whole.
template <typename Coding>
size_t decodeQuoted(std::string_view data, size_t pos, Scratch& scratch, std::string& out) {
  const char* p = data.data() + pos;
  const char* const end = data.data() + data.size();
  // Room for what one step below may write past the text so far.
  constexpr size_t kSlack = 128;
  // The text is at most the rest of the data, an eighth more for characters that grow
  // (a code page byte past ASCII takes two or three bytes in UTF-8); more is made when
  // needed.
  const size_t rest = data.size() - pos;
  char* start = scratch.reserve(rest + rest / 8 + kSlack, 0);
  char* o = start;
  const auto room = [&] {
    if (static_cast<size_t>(start + scratch.capacity() - o) >= kSlack) return;
    const size_t used = static_cast<size_t>(o - start);
    start = scratch.reserve(scratch.capacity() * 2, used);
    o = start + used;
  };
  const auto finish = [&](const char* quote) {
    out.assign(start, static_cast<size_t>(o - start));
    return static_cast<size_t>(quote - data.data());
  };
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  unsigned skip = 0;  // bytes at the start of this block already taken by the block before
  // A block reads up to 32 bytes ahead: its 16 and the copy of a run that starts in it.
  while (end - p >= 32) {
    room();
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    unsigned events = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, quote)));
    if constexpr (Coding::kHighBytesAreEvents) events |= static_cast<unsigned>(_mm_movemask_epi8(block));
    events &= 0xFFFFu << skip;
    unsigned last = skip;  // the first byte of the block not yet written
    while (events != 0) {
      const auto i = static_cast<unsigned>(__builtin_ctz(events));
      // The run before the event, copied sixteen bytes at a time; only i - last count.
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + last)));
      o += i - last;
      if (p[i] == '"') {
        if (p[i + 1] != '"') return finish(p + i);
        *o++ = '"';  // a doubled quote stands for one
        last = i + 2;
      } else {
        size_t written = 0;
        last = i + static_cast<unsigned>(Coding::expand(p + i, end, o, written));
        o += written;
      }
      events &= last >= 16 ? 0u : 0xFFFFu << last;
    }
    if (last < 16) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + last)));
      o += 16 - last;
      skip = 0;
    } else {
      skip = last - 16;
    }
    p += 16;
  }
  p += skip;
#endif
  // The rest byte by byte.
  while (p < end) {
    room();
    const auto b = static_cast<unsigned char>(*p);
    if (b == '"') {
      if (p + 1 == end || p[1] != '"') return finish(p);
      *o++ = '"';
      p += 2;
    } else if (b < 0x80 || !Coding::kHighBytesAreEvents) {
      *o++ = static_cast<char>(b);
      ++p;
    } else {
      size_t written = 0;
      p += Coding::expand(p, end, o, written);
      o += written;
    }
  }
  return std::string_view::npos;
}

// Reads the records of data; quoted texts are decoded by Coding, bare fields through
// appendBare(value, piece).
template <typename Coding, typename AppendBare>
Parsed parse(std::string_view data, AppendBare appendBare) {
  Parsed result;
  Scratch scratch;
  size_t pos = 0;
  const size_t n = data.size();
  auto fail = [&](std::string reason) {
    result.error = ParseError{static_cast<int>(result.records.size()) + 1, std::move(reason)};
    return result;
  };
  while (pos < n) {
    Record record;
    for (;;) {
      Field field;
      if (pos < n && data[pos] == '"') {
        field.quoted = true;
        const size_t close = decodeQuoted<Coding>(data, pos + 1, scratch, field.value);
        if (close == std::string_view::npos) return fail("its quoted text has no closing quote");
        pos = close + 1;
      } else {
        const size_t end = data.find_first_of(",\r\n", pos);
        const size_t stop = end == std::string_view::npos ? n : end;
        appendBare(field.value, data.substr(pos, stop - pos));
        if (field.value.find('"') != std::string::npos) return fail("it holds a stray quote");
        pos = stop;
      }
      record.push_back(std::move(field));
      if (pos < n && data[pos] == ',') {
        ++pos;
        continue;
      }
      break;
    }
    if (pos < n) {
      if (data.compare(pos, 2, "\r\n") == 0) {
        pos += 2;
      } else if (data[pos] == '\n') {
        pos += 1;
      } else {
        return fail("unexpected characters follow its last field");
      }
    }
    result.records.push_back(std::move(record));
  }
  return result;
}

}  // namespace

Parsed parseRecords(std::string_view data) {
  return parse<AsText>(data, [](std::string& value, std::string_view piece) { value.append(piece); });
}

Parsed parseFileRecords(std::string_view bytes) {
  bool utf8 = false;
  const std::string_view body = fileBody(bytes, utf8);
  const auto appendBare = [utf8](std::string& value, std::string_view piece) { appendFileText(value, piece, utf8); };
  return utf8 ? parse<FromUtf8File>(body, appendBare) : parse<FromCodePage>(body, appendBare);
}

}  // namespace kormist
