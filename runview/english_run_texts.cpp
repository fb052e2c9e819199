/*
 * Holds the English run texts as a compile-time table of views on string literals, and picks the
 * table for a language. The strings follow the field order of RunTexts and of its nested structs,
 * so a line moved or swapped still compiles but changes which message is shown. Names in braces
 * are matched by fillText letter for letter; a misspelled one would reach the user with its
 * braces.
 */
#include "runview/run_texts.h"

namespace runview {

namespace {

// Some fields repeat the same English words, such as the two data format errors. They stay
// separate fields because the Chinese table words them differently.
constexpr RunTexts kEnglish{
    u"\"{character}\" ({codePoint})",
    u"Generating land leaders...",
    u"Generating air leaders...",
    u"Generating naval leaders...",
    u"File generated!",
    u"\r\nFile: {file}",
    u"\r\nReason: {reason}.",
    {
        u"no file name was given",
        u"this is a folder, not a file",
        u"this is no regular file (a device or a pipe) and cannot be replaced",
        u"no permission to write (the file or its folder is read-only)",
        u"the disk or file system is read-only",
        u"not enough disk space",
        u"the file is too large",
        u"disk read or write error",
        u"the folder does not exist",
        u"the file name or path is too long",
        u"another program is using the file",
        u"the system cannot give the folder the program was started in (the path is too "
        u"long); the file is not written anywhere else",
        u"system error: {system}",
    },
    u"Writing {name} failed; the old file is unchanged.",
    u"Leader {leader} holds the character {character}, which code page {codePage} cannot "
    u"represent. {name} was not written; the old file is unchanged.",
    u"The country tag holds the character {character}. A country tag must not hold control "
    u"characters, quotes, braces, equals signs, hash signs or blanks, or it would change "
    u"what {name} says. No leader was generated; the old file is unchanged.",
    u"The country tag holds the character {character}, which the {codePage} code page of "
    u"{name} cannot represent. No leader was generated; the old file is unchanged.",
    u"Nothing to generate: all three counts are 0.",
    u"{total} leaders asked; a run holds at most {most}!",
    u"First ID {first} is too high for {total} leaders: the highest first ID they fit from is "
    u"{highest}!",
    {
        u"First ID {first} is too high for {total} leaders: the highest first ID they fit from "
        u"is {highest}!",
        u"Country tag must not be empty!",
        u"No such country tag!",
        u"Data format error!",
        u"Data format error!",
        u"Could not create Leaders.txt!",
        u"Random number failure!\n",
    },
};

}  // namespace

const RunTexts& englishRunTexts() {
    return kEnglish;
}

// The Chinese table is passed first and the English second. Both have the same type, so the
// compiler would not notice a swap.
const RunTexts& runTexts(leadercore::Language language) {
    return leadercore::inLanguage(language, chineseRunTexts(), englishRunTexts());
}

}  // namespace runview
