#pragma once

#include <optional>
#include <string>
#include <vector>

namespace varnock {

/// A command's words, taken one by one. Whatever is missing, malformed or left over throws.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    bool IsEmpty() const { return words_.empty(); }
    std::string Word();
    float Number();
    /// Takes that word from anywhere, if it is there.
    bool Flag(const std::string& name);
    /// Takes that word and the one after it, if they are there.
    std::optional<std::string> Option(const std::string& name);
    float NumberOption(const std::string& name, float otherwise);
    /// The value of --seed.
    std::uint64_t Seed();
    void End() const;

private:
    std::vector<std::string> words_;
};

}  // namespace varnock
