/*
 * Writes synthetic benchmark inputs to a stream. An index file opens with fixed leading lines;
 * then entries are drawn in sorted order, steered by how far the file has grown, and each is
 * spread over rising page numbers. One Random goes by reference through the helpers that draw, so
 * the order of the draws is part of the output: an added or moved draw changes what follows. The
 * other two writers draw nothing. Lines pass through a LineSink, whose count tells the index
 * writer when to stop.
 */
#include "generator/work_file.h"

#include <string>
#include <string_view>

namespace generator {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kFlushSize = 1 << 20;

// splitmix64: tiny, and its output is fixed by the seed alone (the standard distributions are
// not the same on every library).
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // Gives 0 to n - 1; n must be above 0.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  bool Percent(int p) { return Below(100) < p; }

 private:
  std::uint64_t state_;
};

// Collects lines and hands them to the stream in large pieces.
class LineSink {
 public:
  // The stream must outlive the sink, since the destructor still writes what is left. Copying is
  // barred because a copy would write the same buffered lines again.
  explicit LineSink(std::ostream& out) : out_(out) {}
  ~LineSink() { Flush(); }
  LineSink(const LineSink&) = delete;
  LineSink& operator=(const LineSink&) = delete;

  void Line(std::string_view text) {
    buffer_ += text;
    buffer_ += kLineEnd;
    ++count_;
    if (buffer_.size() >= kFlushSize) Flush();
  }
  std::int64_t count() const { return count_; }

 private:
  void Flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
  }

  std::ostream& out_;
  std::string buffer_;
  std::int64_t count_ = 0;
};

constexpr std::string_view kSyllables[] = {"ka",  "me", "lo", "ri",  "ta",  "sen", "dor",
                                           "vi",  "an", "el", "us",  "tro", "ba",  "gen",
                                           "ful", "is", "om", "pra", "nek", "zu",  "ost"};
constexpr std::string_view kSymbols[] = {"\\$", "\\%\\%", "!!",     "<-", "[[", "\\textasciitilde ",
                                         "@",   ":=",     "\\%>\\%"};
// Appended straight to the digits, hence the leading blanks and the lack of one in the third: 19
// becomes 19th century.
constexpr std::string_view kNumberWords[] = {" rule", " edition", "th century", " method", ""};

std::string Syllables(Random& random, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += kSyllables[random.Below(std::size(kSyllables))];
  return text;
}

std::string Word(Random& random, char first) {
  std::string word(1, first);
  word += Syllables(random, 1 + random.Below(3));
  return word;
}

char Capital(Random& random) { return static_cast<char>('A' + random.Below(26)); }
char Small(char capital) { return static_cast<char>(capital - 'A' + 'a'); }

// Joins pieces by appending: GCC 12 warns falsely on chains of operator+ over temporaries.
template <typename... Pieces>
std::string Join(const Pieces&... pieces) {
  std::string text;
  (text.append(pieces), ...);
  return text;
}

// What stands between "\entry{" and "\leaderfill" (the entry text, its closing brace and any
// "\A" sort key), and the tail that goes behind "\par".
struct Entry {
  std::string text;
  std::string tail;
};

std::string Title(Random& random, char letter) {
  std::string title = Word(random, letter);
  int words = 4 + random.Below(11);
  for (int i = 0; i < words; ++i) {
    title += ' ';
    // A title has 5 to 15 words; those at i = 3, 8 and 13, where it gets that far, are capitalised
    // and stand in braces.
    if (i % 5 == 3) {
      title += Join("{", Word(random, Capital(random)), "}");
    } else {
      title += Word(random, Small(Capital(random)));
    }
  }
  return title;
}

Entry LetterEntry(Random& random, char letter) {
  // One roll picks the form: 45 % a word, perhaps with a second after a comma, 20 % a function
  // name, 15 % a title, 10 % an accented word, 10 % a lower-case word. Each text brings the brace
  // that closes the entry.
  int form = random.Below(100);
  std::string capital(1, letter);
  Entry entry;
  if (form < 45) {
    entry.text = Word(random, letter);
    if (random.Percent(40)) entry.text += Join(", ", Word(random, Capital(random)));
    entry.text += "}";
  } else if (form < 65) {
    std::string name = Word(random, Small(letter));
    entry.text = Join("\\texttt  {", name, "()}}\\A ", name);
  } else if (form < 80) {
    entry.text = Join("\\emph {", Title(random, letter), "}}");
  } else if (form < 90) {
    std::string rest = Syllables(random, 2);
    // The sort key has a plain e where the text has the two UTF-8 bytes of the accented letter.
    entry.text = Join("{", capital, "}\xc3\xa9", rest, "}\\A ", capital, "e", rest);
  } else {
    entry.text = Join(Word(random, Small(letter)), "}");
  }
  entry.tail = random.Percent(3) ? std::string(1, Small(letter)) : capital;
  return entry;
}

Entry NumberEntry(Random& random) {
  std::string digits = std::to_string(1 + random.Below(1999));
  return {Join(digits, kNumberWords[random.Below(std::size(kNumberWords))], "}"),
          std::string(1, digits[0])};
}

Entry SymbolEntry(Random& random) {
  return {Join("\\texttt  {", kSymbols[random.Below(std::size(kSymbols))], "}}"), "*"};
}

// Symbols first, then numbers, then the letters in order, as the earlier stage sorts them.
Entry NextEntry(Random& random, double done) {
  if (done < 0.02) return SymbolEntry(random);
  if (done < 0.04) return NumberEntry(random);
  // Shares the last 96 % evenly among 26 letters: done = 0.53 gives 0.49 / 0.96 * 26 = 13.27, so
  // N. As done only grows, the letters never go back. The next line guards against rounding up to
  // 26.
  int letter = static_cast<int>((done - 0.04) / 0.96 * 26);
  if (letter > 25) letter = 25;
  return LetterEntry(random, static_cast<char>('A' + letter));
}

// Most entries have one to five pages, one in a hundred has dozens, one in two hundred hundreds.
int PageCount(Random& random) {
  int r = random.Below(1000);
  if (r < 400) return 1;
  if (r < 650) return 2;
  if (r < 800) return 3;
  if (r < 900) return 4;
  if (r < 985) return 5;
  if (r < 995) return 6 + random.Below(40);
  return 100 + random.Below(300);
}

std::string IndexLine(const Entry& entry, int page, bool bold, std::string_view extra_tail) {
  std::string number = std::to_string(page);
  if (bold) number = Join("{\\bf ", number, "}");
  // The extra tail goes ahead of the entry's own, so the entry's character stays last: page 12
  // with extra x and tail K ends in 12. \parxK.
  return Join("\\entry{", entry.text, "\\leaderfill ", number, ". \\par", extra_tail, entry.tail);
}

void WriteEntry(Random& random, const Entry& entry, std::int64_t limit, LineSink& sink) {
  int page = 1 + random.Below(30);
  // The limit is tested before each line, repeats included, so a long entry cannot carry the file
  // past its line count. A repeat uses up none of the pages.
  for (int count = PageCount(random); count > 0 && sink.count() < limit; --count) {
    // A few tails of more than one character: normalisation keeps only the last.
    std::string extra = random.Percent(4) ? std::string(1 + random.Below(2), 'x') : "";
    std::string line = IndexLine(entry, page, random.Percent(2), extra);
    sink.Line(line);
    if (random.Percent(4) && sink.count() < limit) sink.Line(line);  // the repeats real data has
    page += 1 + random.Below(30);
  }
}

}  // namespace

void WriteIndexFile(std::uint64_t seed, std::int64_t lines, std::ostream& out) {
  Random random(seed);
  LineSink sink(out);
  constexpr std::string_view kLeading[] = {"% index of a generated book", "\\begin{theindex}", ""};
  for (std::string_view text : kLeading) {
    // A size below 3 cuts the leading lines short; 0 writes nothing.
    if (sink.count() < lines) sink.Line(text);
  }
  while (sink.count() < lines) {
    double done = static_cast<double>(sink.count()) / static_cast<double>(lines);
    WriteEntry(random, NextEntry(random, done), lines, sink);
  }
}

void WriteOneEntryFile(std::int64_t lines, std::ostream& out) {
  LineSink sink(out);
  for (std::int64_t page = 1; page <= lines; ++page) {
    sink.Line(Join("\\entry{Kemak}\\leaderfill ", std::to_string(page), ". \\parK"));
  }
}

void WriteLongLineFile(std::int64_t bytes, std::ostream& out) {
  std::string line = "\\entry{Kemak}\\leaderfill 1";
  // The 6 is the length of the closing piece added after the loop. With bytes = 40 the line starts
  // at 26, grows by 3 for each of pages 2 to 4 and ends at 35 + 6 = 41: the size is reached or
  // just passed, CR LF not counted. A size of 32 or less still gives the 32 bytes of one page.
  for (std::int64_t page = 2; static_cast<std::int64_t>(line.size()) + 6 < bytes; ++page) {
    line += ", ";
    line += std::to_string(page);
  }
  line += ". \\par";
  LineSink sink(out);
  sink.Line(line);
}

}  // namespace generator
