#pragma once
// The instructions of the command line, as types, and the parser that reads them from the
// command-line text through the command word table. The parser only reads; running an
// instruction is the business of the command-line commands.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "editor/commands/find_request.h"

namespace kalmir {

namespace instruction {

// "/str", "/str/", "\str\", "-/str" ...
struct Find {
    FindRequest request;
    friend bool operator==(const Find&, const Find&) = default;
};
// "/str/new/", "\str\new\", "-/str/new/" ...; the replacement may be empty.
struct Replace {
    FindRequest request;
    std::string replacement;
    friend bool operator==(const Replace&, const Replace&) = default;
};
// "nn": line nn of the file, 1 the first line after the Start line, 0 the Start line.
struct GoToLine {
    std::uint32_t line = 0;
    friend bool operator==(const GoToLine&, const GoToLine&) = default;
};
// "+nn", "-nn": nn lines toward the end (positive) or the top (negative).
struct MoveLines {
    std::int32_t lines = 0;
    friend bool operator==(const MoveLines&, const MoveLines&) = default;
};

enum class PartUnit : std::uint8_t { lines, pages };

// Which part of a file: from unit `first` (1 = the beginning), `count` units or (none) up
// to the end of the file.
struct FilePart {
    std::string file_spec;
    PartUnit unit = PartUnit::lines;
    std::uint32_t first = 1;
    std::optional<std::uint32_t> count;
    friend bool operator==(const FilePart&, const FilePart&) = default;
};
// "get", "getl" (lines) and "getp" (pages): insert part of a file below the cursor line.
struct Get {
    FilePart part;
    friend bool operator==(const Get&, const Get&) = default;
};
// "edit": load another file, or part of it (counted in lines).
struct Edit {
    FilePart part;
    friend bool operator==(const Edit&, const Edit&) = default;
};
// "name": the new name of the current file, as typed.
struct Name {
    std::string file_spec;
    friend bool operator==(const Name&, const Name&) = default;
};
// "dos": the command for the command processor, as typed after "dos ".
struct Dos {
    std::string command;
    friend bool operator==(const Dos&, const Dos&) = default;
};
struct Help {
    friend bool operator==(const Help&, const Help&) = default;
};
// "print", "printl" and "printp", with or without more after the word.
struct Print {
    friend bool operator==(const Print&, const Print&) = default;
};
struct Ornatix {
    friend bool operator==(const Ornatix&, const Ornatix&) = default;
};
// Not an instruction: the message says why.
struct Refused {
    std::string_view message;
    friend bool operator==(const Refused&, const Refused&) = default;
};

}  // namespace instruction

using Instruction = std::variant<instruction::Refused, instruction::Find, instruction::Replace,
                                 instruction::GoToLine, instruction::MoveLines, instruction::Get,
                                 instruction::Edit, instruction::Name, instruction::Dos,
                                 instruction::Help, instruction::Print, instruction::Ornatix>;

// Reads the command-line text (trailing blanks already removed; leading blanks are
// skipped here). The command words are found in either case; everything after them keeps
// its case.
Instruction parse_instruction(std::string_view text);

}  // namespace kalmir
