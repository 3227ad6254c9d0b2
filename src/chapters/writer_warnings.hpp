// Writer's warnings: habits that read badly on a phone but are not faults. They are printed
// with their place and never stop the game or the build, because a writer may keep one on
// purpose.
//
// - a line of more than two sentences (one tap should carry one beat);
// - a line of more than 110 characters (a phone reader takes it in at a glance below that);
// - an option caption of more than 60 characters (a caption is what the player says next).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "chapters/script_parser.hpp"
#include "story/script.hpp"

namespace mw {

inline constexpr int most_sentences = 2;
inline constexpr std::size_t longest_line = 110;    // characters, not bytes
inline constexpr std::size_t longest_caption = 60;  // characters, not bytes

// The sentences of a line. A sentence ends at '.', '!', '?' or an ellipsis (closing quotes
// after it included) that is followed by the end of the text, or by a blank or a '#' and then
// something that can start a sentence: a capital, a digit, a quote or an insertion. So
// "Yes... the cabin" is one sentence and "Mr. Withers" does not end one.
int sentence_count(std::string_view text);

// Characters of UTF-8 text.
std::size_t character_count(std::string_view text);

void add_writer_warnings(const ChapterScript& script, std::vector<Fault>& warnings);

}  // namespace mw
