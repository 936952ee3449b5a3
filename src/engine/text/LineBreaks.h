// Where lines may end.
#pragma once

namespace zestora {

// Whether a line may end between two characters: after a space or a hyphen, and between Chinese or Japanese
// characters unless that strands a punctuation mark. Korean is written with spaces and breaks at them.
bool CanBreakBetween(char32_t before, char32_t after);

// A space that vanishes at the end of a line.
bool IsBreakingSpace(char32_t character);

}  // namespace zestora
