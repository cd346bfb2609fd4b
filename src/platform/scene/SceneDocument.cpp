/*
 * Parses scene and template files into a checked JSON tree that the builder can walk. Read loads
 * the text and hands it to Parse, which checks the shape at the top, counts the work and limits
 * the nesting. On failure the document holds an error text and no tree, so topNodes and
 * TemplatePaths come back empty. Object records are walked with a list of pending nodes instead of
 * recursion.
 */
#include "platform/scene/SceneDocument.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {
namespace {

// Line and column (both from 1) of a byte offset into the text.
std::pair<std::size_t, std::size_t> LineAndColumn(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lastBreak = before.rfind('\n');
    const std::size_t column = lastBreak == std::string_view::npos ? offset + 1 : offset - lastBreak;
    return {line, column};
}

// The library's message without its "[json.exception...] parse error at line 3, column 5: " prefix.
std::string ParseProblem(const std::exception& e) {
    const std::string what = e.what();
    const auto at = what.find("column");
    // When "column" is missing, the not-found value passes through and the library's message is
    // used as a whole.
    if (const auto colon = at == std::string::npos ? at : what.find(": ", at); colon != std::string::npos) {
        return what.substr(colon + 2);
    }
    return fieldjson::LibraryMessage(e);
}

// Visits the object nodes from `top` down, each parent before its children, in file order, with
// its depth (1 for the top). A walk of its own, since files may nest deeper than the stack allows.
void VisitNodes(const Json& top, const std::function<void(const Json&, std::size_t)>& visit) {
    std::vector<std::pair<const Json*, std::size_t>> pending{{&top, 1}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->is_object()) continue;
        visit(*node, depth);
        auto children = node->find("children");
        if (children == node->end() || !children->is_array()) continue;
        // Reversed because the last entry is taken first; this keeps siblings in file order.
        for (auto it = children->rbegin(); it != children->rend(); ++it)
            pending.emplace_back(&*it, depth + 1);
    }
}

// One unit for the object itself and one for each entry in the two lists: 3 components and 2
// overrides make 6. Children are not included, as the walk visits them on their own.
std::size_t CountWork(const Json& node) {
    std::size_t units = 1;
    for (const char* list : {"components", "overrides"}) {
        auto it = node.find(list);
        if (it != node.end() && it->is_array()) units += it->size();
    }
    return units;
}

}  // namespace

SceneDocument::SceneDocument() = default;
SceneDocument::~SceneDocument() = default;
SceneDocument::SceneDocument(SceneDocument&&) noexcept = default;
SceneDocument& SceneDocument::operator=(SceneDocument&&) noexcept = default;

SceneDocument SceneDocument::Failure(std::string label, Kind kind, std::string error) {
    SceneDocument doc;
    doc.label_ = std::move(label);
    doc.kind_ = kind;
    doc.error_ = std::move(error);
    return doc;
}

SceneDocument SceneDocument::Read(const std::filesystem::path& file, Kind kind) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Failure(file.string(), kind,
                       file.string() + ": cannot open the file; check that it exists and can be read");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), kind);
}

SceneDocument SceneDocument::Parse(std::string_view text, std::string label, Kind kind) {
    SceneDocument doc;
    doc.label_ = std::move(label);
    doc.kind_ = kind;
    auto root = std::make_unique<Json>();
    try {
        // Comments are allowed: these files are written by hand too.
        *root = Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& e) {
        // The library counts bytes from 1, while LineAndColumn expects an offset from 0; a count
        // of 0 must not wrap around.
        const auto [line, column] = LineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0);
        doc.error_ = doc.label_ + ":" + std::to_string(line) + ":" + std::to_string(column) +
                     ": malformed JSON (" + ParseProblem(e) +
                     "); nothing was loaded from the file, fix it and load it again";
        return doc;
    } catch (const Json::exception& e) {
        // Values the library cannot hold, such as numbers too large for a double.
        doc.error_ = doc.label_ + ": malformed JSON (" + ParseProblem(e) +
                     "); nothing was loaded from the file, fix it and load it again";
        return doc;
    }
    const char* key = kind == Kind::Scene ? "objects" : "object";
    auto top = root->is_object() ? root->find(key) : root->end();
    // The lookup result is tested first, since the end iterator must not be dereferenced.
    const bool shaped = top != root->end() && (kind == Kind::Scene ? top->is_array() : top->is_object());
    if (!shaped) {
        doc.error_ = doc.label_ + ": a " + (kind == Kind::Scene ? "scene" : "template") +
                     " file is a record with " +
                     (kind == Kind::Scene ? "an \"objects\" list" : "an \"object\" record") +
                     " at the top; nothing was loaded from the file";
        return doc;
    }
    // The tree must be in place before the walk, because topNodes reads it from the document.
    doc.root_ = std::move(root);
    std::size_t deepest = 0;
    for (const Json* node : doc.topNodes()) {
        VisitNodes(*node, [&](const Json& n, std::size_t depth) {
            doc.workUnits_ += CountWork(n);
            deepest = std::max(deepest, depth);
        });
    }
    if (deepest > kMaxDepth) {
        // Dropping the tree makes the document yield no objects, like one that failed to parse.
        doc.root_.reset();
        doc.error_ = doc.label_ + ": objects nest " + std::to_string(deepest) +
                     " levels deep, more than the " + std::to_string(kMaxDepth) +
                     " levels a file may hold; nothing was loaded from the file";
    }
    return doc;
}

// The pointers lead into the document's own tree and are valid only while it holds that tree. A
// template gives exactly one node, a scene one for each entry in its list, even an entry that is
// not a record.
std::vector<const Json*> SceneDocument::topNodes() const {
    std::vector<const Json*> out;
    if (!root_) return out;
    if (kind_ == Kind::Template) {
        out.push_back(&root_->at("object"));
    } else {
        for (const Json& node : root_->at("objects"))
            out.push_back(&node);
    }
    return out;
}

// Lists each path once, in order of first appearance. Only object records are visited, so a
// template named in a component field's reference is not included.
std::vector<std::string> SceneDocument::TemplatePaths() const {
    std::vector<std::string> out;
    for (const Json* node : topNodes()) {
        VisitNodes(*node, [&](const Json& n, std::size_t) {
            auto t = n.find("template");
            if (t == n.end() || !t->is_string()) return;
            const auto& path = t->get_ref<const std::string&>();
            if (std::find(out.begin(), out.end(), path) == out.end()) out.push_back(path);
        });
    }
    return out;
}

}  // namespace platform
