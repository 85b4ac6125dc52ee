// The ways of shuffling the core knows: the program's two passes, and the naive swap and the
// rotation that the comparison sets beside them.
#pragma once

namespace zorvanto {

enum class TModszer { MinKiv, Beszur, Naiv, Forgatas };

}  // namespace zorvanto
