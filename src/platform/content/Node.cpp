/*
 * Parses YAML text into a tree of nodes and gives checked access to it. The parser sends events to
 * NodeBuilder, which keeps the lists and maps not yet closed on a stack and moves a finished node
 * into the one on top, or into the root when the stack is empty. Each node made there gets its
 * line and a shared file name, so that Fail can say where a mistake is long after parsing. The
 * typed readers go through text(), which refuses nodes that are not scalars.
 */
#include "platform/content/Node.h"

#include "platform/services/Format.h"
#include "platform/services/Parse.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <sstream>

namespace ember {
namespace {

// Counts the insertions, removals and replacements that turn one text into the other, with a
// single row of the usual table. After each letter of a, row[j] is the distance from the part of a
// read so far to the first j letters of b. For "ab" and "b" the row goes from 0 1 to 1 1 to 2 1,
// and the answer is 1.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t j = 0; j < b.size(); ++j) {
            const std::size_t replace = diagonal + (letter != b[j]);
            // The exchange saves the old row[j + 1] before it is overwritten, because the next
            // column needs it as its diagonal.
            diagonal = std::exchange(row[j + 1], std::min({replace, row[j] + 1, row[j + 1] + 1}));
        }
    }
    return row.back();
}

template <class Number>
Number NumberOf(const Node& node, std::string_view kind) {
    std::string_view text = node.text();
    // Lets +5 read as 5. The message below quotes the text as it was written.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    const std::optional<Number> value = ParseNumber<Number>(text);
    if (!value)
        node.Fail(Format("expected {}, not '{}'", kind, node.text()));
    return *value;
}

}  // namespace

/// Builds the tree straight from the parser's events.
class NodeBuilder final : public YAML::EventHandler {
public:
    explicit NodeBuilder(const std::string& file) : m_File(std::make_shared<std::string>(file)) {
        // A text without a document leaves this root as it is: null, but still able to name its
        // file.
        root.m_File = m_File;
    }

    Node root;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Make(Node::Kind::Null, mark), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // A list or map enters m_Anchors when it closes, so an alias to it from within finds
        // nothing here.
        if (!m_Anchors.contains(anchor))
            Make(Node::Kind::Null, mark).Fail("an alias inside its own anchor");
        // The alias becomes a full copy of the anchored node. It passes no anchor, since it
        // defines none.
        Add(m_Anchors[anchor], YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Node node = Make(Node::Kind::Scalar, mark);
        node.m_Text = text;
        Add(std::move(node), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        m_Open.push_back({Make(Node::Kind::List, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        m_Open.push_back({Make(Node::Kind::Map, mark), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    struct Open {
        Node node;
        YAML::anchor_t anchor;
        // The key that has been read and still waits for its value.
        std::optional<Node> key;
    };

    Node Make(Node::Kind kind, const YAML::Mark& mark) const {
        Node node;
        node.m_Kind = kind;
        // The parser counts lines from zero.
        node.m_Line = mark.line + 1;
        node.m_File = m_File;
        return node;
    }

    void Close() {
        // Taken off the stack before Add runs, so that Add sees the enclosing list or map on top.
        Open closed = std::move(m_Open.back());
        m_Open.pop_back();
        closed.node.m_Children.shrink_to_fit();
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(Node node, YAML::anchor_t anchor) {
        // Stored before the key is set below, so an alias used elsewhere does not bring this key
        // along.
        if (anchor != YAML::NullAnchor)
            m_Anchors[anchor] = node;
        if (m_Open.empty()) {
            root = std::move(node);
            return;
        }
        auto& [parent, parentAnchor, key] = m_Open.back();
        if (parent.isMap()) {
            // In a map, nodes arrive as key, value, key, value. For speed: 3, the first call parks
            // "speed" in key and the second gives the node 3 that key and appends it.
            if (!key) {
                key = std::move(node);
                return;
            }
            // Calling text() here also refuses a key that is a list, a map or null.
            if (parent.Find(key->text()))
                key->Fail(Format("the key '{}' is given twice", key->text()));
            node.m_Key = key->text();
            // Errors point to the line of the key, even when its value begins further down.
            node.m_Line = key->m_Line;
            key.reset();
        }
        parent.m_Children.push_back(std::move(node));
    }

    std::shared_ptr<const std::string> m_File;
    std::vector<Open> m_Open;
    std::map<YAML::anchor_t, Node> m_Anchors;
};

Node Node::Parse(const std::string& text, const std::string& fileName) {
    NodeBuilder builder(fileName);
    try {
        std::istringstream stream(text);
        // Reads the first document in the text. A ContentError thrown by the builder is no YAML
        // exception and passes through with its own place.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentError(Format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
    return std::move(builder.root);
}

const std::string& Node::text() const {
    if (!isScalar())
        Fail("expected a single value");
    return m_Text;
}

float Node::AsFloat() const {
    return NumberOf<float>(*this, "a number");
}

int Node::AsInt() const {
    return NumberOf<int>(*this, "a whole number");
}

bool Node::AsBool() const {
    // The match is exact, so True and yes are refused.
    if (text() != "true" && text() != "false")
        Fail(Format("expected true or false, not '{}'", text()));
    return text() == "true";
}

std::span<const Node> Node::items() const {
    // A null node has no children, so what is returned for it is an empty span.
    if (!isList() && !isNull())
        Fail("expected a list");
    return m_Children;
}

std::span<const Node> Node::entries() const {
    if (!isMap() && !isNull())
        Fail("expected a map");
    return m_Children;
}

const Node* Node::Find(std::string_view key) const {
    const auto found = std::ranges::find(m_Children, key, &Node::m_Key);
    // The items of a list have empty keys. Without the test for a map, a search for an empty key
    // would find the first of them.
    return isMap() && found != m_Children.end() ? &*found : nullptr;
}

const Node& Node::Require(std::string_view key) const {
    const Node* found = Find(key);
    if (!found)
        Fail(Format("'{}' is missing", key));
    return *found;
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const Node& entry : entries()) {
        if (std::ranges::find(keys, entry.m_Key) == keys.end())
            entry.FailUnknown("key", entry.m_Key, std::vector<std::string>(keys.begin(), keys.end()));
    }
}

Node Node::Without(std::initializer_list<std::string_view> keys) const {
    // The copy keeps file, line and key, so errors in it still point to the right place.
    Node copy = *this;
    std::erase_if(copy.m_Children, [&](const Node& entry) { return std::ranges::count(keys, entry.m_Key) > 0; });
    return copy;
}

void Node::Fail(std::string_view message) const {
    // Gives, for example, "door.yaml:4: speed: expected a number, not 'fast'". The key is left out
    // for the root and for list items.
    const std::string where = Format("{}:{}", m_File ? *m_File : "?", m_Line);
    throw ContentError(m_Key.empty() ? Format("{}: {}", where, message) : Format("{}: {}: {}", where, m_Key, message));
}

void Node::FailUnknown(std::string_view what, std::string_view name, std::span<const std::string> valid) const {
    const auto nearest =
        std::ranges::min_element(valid, {}, [name](const std::string& other) { return EditDistance(name, other); });
    // With no valid names, nearest is the end of the span and must not be read, hence the test for
    // empty.
    Fail(Format("unknown {} '{}'{}", what, name, valid.empty() ? "" : Format("; did you mean '{}'?", *nearest)));
}

}  // namespace ember
