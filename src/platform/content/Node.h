#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// A mistake in a content file. The message begins with the file and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A parsed piece of YAML that knows where it came from. Reading it as what it is not throws a ContentError.
class Node {
public:
    static Node Parse(const std::string& text, const std::string& fileName);

    bool isNull() const { return m_Kind == Kind::Null; }
    bool isScalar() const { return m_Kind == Kind::Scalar; }
    bool isList() const { return m_Kind == Kind::List; }
    bool isMap() const { return m_Kind == Kind::Map; }

    const std::string& text() const;
    float AsFloat() const;
    int AsInt() const;
    bool AsBool() const;

    /// The items of a list. Null counts as an empty one.
    std::span<const Node> items() const;
    /// The values of a map in the order written, each with its key(). Null counts as an empty one.
    std::span<const Node> entries() const;
    const std::string& key() const { return m_Key; }
    /// Null when this is no map or lacks the key.
    const Node* Find(std::string_view key) const;
    const Node& Require(std::string_view key) const;
    /// Fails on a key of this map that is not among these.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    /// A copy of this map that lacks those keys.
    Node Without(std::initializer_list<std::string_view> keys) const;

    /// The asset made from this node, so that all who read the node share one.
    std::shared_ptr<void>& asset() const { return m_Asset; }

    [[noreturn]] void Fail(std::string_view message) const;
    /// Fails with "unknown <what> '<name>'" and the nearest of the valid names.
    [[noreturn]] void FailUnknown(std::string_view what, std::string_view name,
                                  std::span<const std::string> valid) const;

private:
    friend class NodeBuilder;
    enum class Kind { Null, Scalar, List, Map };

    Kind m_Kind = Kind::Null;
    int m_Line = 0;
    std::shared_ptr<const std::string> m_File;
    std::string m_Key;
    std::string m_Text;
    std::vector<Node> m_Children;
    mutable std::shared_ptr<void> m_Asset;
};

}  // namespace ember
