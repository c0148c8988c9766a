#include "import/transform/transformer.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/check.h"
#include "import/dom/document.h"

namespace {

// A template that has matched a node with one of these ids matches nothing more.
constexpr NodeIdSet kOnceOnlyIds = {RFNodeID{606}, RFNodeID{755}, RFNodeID{758}};

// The templates that may match a node, by the node's id: those whose criteria end in that id and those that end in
// any, in the order of the pass. A node is thus never offered the templates of other elements.
class TemplateIndex {
public:
    struct Candidate {
        const TsfmTemplate* entry;
        // Below the root, the id alone tells a match.
        bool matchesById;
    };

    explicit TemplateIndex(std::span<const TsfmTemplate> templates) : templates_(templates) {
        for (const TsfmTemplate& candidate : templates)
            everyTemplate_.push_back({&candidate, false});
        lists_.push_back(Ending(RFNodeID::AnyNode));
        for (const TsfmTemplate& candidate : templates) {
            const RFNodeID last = candidate.nodeId;
            if (last != RFNodeID::AnyNode && IsIndexed(last) && listOfId_[Index(last)] == kAnyId) {
                listOfId_[Index(last)] = static_cast<uint16_t>(lists_.size());
                lists_.push_back(Ending(last));
            }
        }
        Settle();
    }

    // An id beyond the table belongs to no element, and is offered every template.
    std::span<const Candidate> For(RFNodeID id) const {
        return IsIndexed(id) ? std::span(lists_[listOfId_[Index(id)]]) : std::span(everyTemplate_);
    }

    // The action of every node below the root with this id, when the first template offered to it matches by the id
    // alone and is not used up; else null, and the templates must be tried.
    ITsfmTemplAction* SettledFor(RFNodeID id) const {
        return IsIndexed(id) && !kOnceOnlyIds.Contains(id) ? settled_[listOfId_[Index(id)]] : nullptr;
    }

    // Works the settled actions out again, for a template that is used now passes over the nodes it matches.
    void Settle() {
        settled_.assign(lists_.size(), nullptr);
        for (size_t list = 0; list < lists_.size(); ++list) {
            if (lists_[list].empty())
                continue;
            const auto& [first, matchesById] = lists_[list].front();
            if (matchesById && !first->criteria->IsUsed())
                settled_[list] = first->action.get();
        }
    }

private:
    // The list of the templates that any id may match.
    static constexpr uint16_t kAnyId = 0;

    static bool IsIndexed(RFNodeID id) { return id >= RFNodeID::None && id <= RFNodeID::HighestInPath; }
    static size_t Index(RFNodeID id) { return static_cast<size_t>(id); }

    std::vector<Candidate> Ending(RFNodeID id) const {
        std::vector<Candidate> list;
        for (const TsfmTemplate& candidate : templates_) {
            const RFNodeID last = candidate.nodeId;
            if (last == id || last == RFNodeID::AnyNode)
                list.push_back({&candidate, candidate.criteria->MatchesEveryNodeOfItsId()});
        }
        return list;
    }

    std::span<const TsfmTemplate> templates_;
    std::vector<Candidate> everyTemplate_;
    std::vector<std::vector<Candidate>> lists_;
    std::vector<ITsfmTemplAction*> settled_;
    std::array<uint16_t, static_cast<size_t>(RFNodeID::HighestInPath) + 1> listOfId_{};
};

class Transformer {
public:
    explicit Transformer(const TsfmConfig& config) : config_(config), index_(config.Templates()) {}

    // True when the node is to be removed.
    bool Walk(RFNode& node, RFNode* target) {
        ITsfmTemplAction* action = ChooseAction();
        Visit visit(*this, node);
        if (action)
            action->Execute(node, target, visit);
        if (!visit.removes && (!action || visit.descends))
            WalkChildren(node, target);
        return visit.removes;
    }

private:
    // What one action asks of the walk.
    struct Visit final : ITsfmBuilder {
        Visit(Transformer& owner, RFNode& visited) : transformer(owner), node(visited) {}

        void TransformChildren(RFNode* newTarget) override { transformer.WalkChildren(node, newTarget); }
        void DescendIntoChildren() override { descends = true; }
        void RemoveNode() override {
            CheckOrThrow(transformer.config_.Mode() == TsfmMode::InPlace, E_FAIL);
            removes = true;
        }

        Transformer& transformer;
        RFNode& node;
        bool descends = false;
        bool removes = false;
    };

    void WalkChildren(RFNode& parent, RFNode* target) {
        for (RFNode* child = parent.FirstChild(); child;) {
            path_.Push(child->Id());
            const bool removes = Walk(*child, target);
            path_.Drop();

            RFNode* next = child->NextSibling();
            if (removes)
                parent.RemoveChild(child);
            child = next;
        }
    }

    ITsfmTemplAction* ChooseAction() {
        if (!path_.Ids().empty()) {
            if (ITsfmTemplAction* settled = index_.SettledFor(path_.Ids().back()))
                return settled;
        }
        return ChooseByCriteria();
    }

    // Kept out of the walk, which mostly finds its action settled.
    [[gnu::noinline]] ITsfmTemplAction* ChooseByCriteria() {
        const bool isRoot = path_.Ids().empty();
        const RFNodeID id = isRoot ? RFNodeID::Document : path_.Ids().back();
        for (const auto& [candidate, matchesById] : index_.For(id)) {
            if (!(matchesById && !isRoot) && !candidate->criteria->Match(path_))
                continue;
            if (candidate->criteria->IsUsed())
                continue;
            if (!isRoot && kOnceOnlyIds.Contains(id)) {
                candidate->criteria->MarkUsed();
                index_.Settle();
            }
            return candidate->action.get();
        }
        return nullptr;
    }

    const TsfmConfig& config_;
    TemplateIndex index_;
    RFNodePath path_;
};

RefPtr<RFDocument> NewDocumentLike(const RFNode& source) {
    const auto* original = NodeCast<RFDocument>(&source);
    CheckOrThrow(original, E_INVALIDARG);

    RefPtr<RFDocument> document = MakeRef<RFDocument>();
    document->SetBasePath(original->GetBasePath());
    document->SetPalette(original->GetPalette());
    document->language = original->language;
    return document;
}

}  // namespace

void TsfmConfig::AddTemplate(RFNodePath pattern, std::unique_ptr<ITsfmTemplAction> action) {
    std::unique_ptr<ITsfmTemplCriteria> criteria = CreateCriteria(std::move(pattern));
    CheckOrThrow(criteria && action, E_INVALIDARG);
    const RFNodeID nodeId = criteria->NodeId();
    templates_.push_back({std::move(criteria), std::move(action), nodeId});
}

RefPtr<RFNode> RunTemplates(RFNode& source, TsfmConfig& config) {
    const RefPtr<RFNode> held(&source);
    RefPtr<RFNode> output;
    if (config.Mode() == TsfmMode::NewDocument)
        output = NewDocumentLike(source);
    Transformer(config).Walk(source, output.Get());
    return output ? output : held;
}
