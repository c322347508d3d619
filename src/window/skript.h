// The command loop of entropielabor-skript: reads a session, one command a line, drives
// the window logic through a headless view and answers on the output stream.
#pragma once

#include <iosfwd>

namespace el {

// Runs every command of the session; returns the exit status: 1 when any command was
// refused, else 0.
int skriptAusfuehren(std::istream& in, std::ostream& out);

}  // namespace el
