#pragma once
// Where the learner's progress through the program is recorded for the
// teacher: a school's learning platform that hosts the page. Elsewhere
// nothing records it, and this is what a backend without one gives.

#include <optional>
#include <string>

class TProgressRecord {
public:
    virtual ~TProgressRecord() = default;
    // The place the learner left off at in an earlier session, as the
    // program wrote it; none where nothing is given back. It comes from
    // outside: the program checks it before it goes there.
    virtual std::optional<std::string> Resumed() { return std::nullopt; }
    // The learner has reached a place (written as the program reads it
    // back); `completed`: the end of what is to be learnt.
    virtual void Reached(const std::string& /*place*/, bool /*completed*/) {}
};
