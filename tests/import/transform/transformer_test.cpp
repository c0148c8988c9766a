#include "import/transform/transformer.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/check.h"
#include "support/documents.h"

namespace {

constexpr RFNodeID kAny = RFNodeID::AnyNode;
constexpr RFNodeID kDeep = RFNodeID::AnyDepth;

using Step = std::function<void(RFNode&, RFNode*, ITsfmBuilder&)>;

struct Action final : ITsfmTemplAction {
    explicit Action(Step run) : step(std::move(run)) {}
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override { step(source, target, builder); }
    Step step;
};

// div(p(b) span(b) b)
RefPtr<RFDocument> SmallTree() {
    RefPtr<RFDocument> document = MakeRef<RFDocument>();
    auto& div = document->AppendNew<HtmlNode>(Html::Div);
    div.AppendNew<HtmlNode>(Html::P).AppendNew<HtmlNode>(Html::B);
    div.AppendNew<HtmlNode>(Html::Span).AppendNew<HtmlNode>(Html::B);
    div.AppendNew<HtmlNode>(Html::B);
    return document;
}

TEST(Criteria, MatchPathsByTheirPattern) {
    const RFNodePath paths[] = {{},
                                RFNodePath::Of({Html::Tr}),
                                RFNodePath::Of({Html::Tr, Html::Td}),
                                RFNodePath::Of({Html::Table, Html::Tr, Html::Td})};
    const std::pair<RFNodePath, std::string> cases[] = {
        {{}, "x..."},
        {RFNodePath(kDeep), "xxxx"},
        {RFNodePath(kAny), ".xxx"},
        {RFNodePath(Html::Td), "..xx"},
        {RFNodePath::Of({kDeep, kDeep, Html::Td}), "..xx"},
        {RFNodePath::Of({Html::Tr, Html::Td}), "..x."},
        {RFNodePath::Of({kAny, Html::Td}), "..x."},
        {RFNodePath::Of({Html::Tr, kDeep}), ".xx."},
        {RFNodePath::Of({kDeep, Html::Table, kAny, Html::Td}), "...x"},
    };
    for (const auto& [pattern, expected] : cases) {
        std::string matches;
        for (const RFNodePath& path : paths)
            matches += CreateCriteria(pattern)->Match(path) ? 'x' : '.';
        EXPECT_EQ(matches, expected);
    }
}

TEST(Criteria, RefuseWhatTheyCannotExpress) {
    EXPECT_FALSE(CreateCriteria(RFNodePath::Of({Html::Html, kDeep, Html::Body})));
    EXPECT_FALSE(CreateCriteria(RFNodePath::Of({kDeep, Html::Body, kDeep})));
    for (const int id : {-1, 1, 4, 5, 2055})
        EXPECT_THROW(CreateCriteria(RFNodePath(RFNodeID{id})), vy_exception) << id;
    EXPECT_THROW(RFNodePath().Pop(), vy_exception);
}

TEST(Transformer, TheFirstMatchingTemplateDecidesAboutTheChildren) {
    const RefPtr<RFDocument> source = SmallTree();
    source->SetBasePath("/pages/a.htm");
    source->language = Language::Greek;
    const Step copy = [](RFNode& node, RFNode* target, ITsfmBuilder& builder) {
        builder.TransformChildren(&target->AppendNew<HtmlNode>(node.Id()));
    };

    TsfmConfig config;
    config.SetMode(TsfmMode::NewDocument);
    config.Add<Action>(Html::P, [](RFNode&, RFNode*, ITsfmBuilder&) {});
    config.Add<Action>(Html::Span, [&](RFNode& node, RFNode* target, ITsfmBuilder& builder) {
        copy(node, target, builder);
        builder.DescendIntoChildren();
    });
    config.Add<Action>(kAny, copy);
    const RefPtr<RFNode> result = RunTemplates(*source, config);

    EXPECT_EQ(Outline(*result), "div(span(b) b b)");
    EXPECT_EQ(NodeCast<RFDocument>(result.Get())->GetBasePath(), "/pages/a.htm");
    EXPECT_EQ(NodeCast<RFDocument>(result.Get())->language, Language::Greek);
}

// Templates of every kind, each behind one that could take its nodes, and a node whose id no element has.
TEST(Transformer, OffersEachNodeTheTemplatesInTheirOrder) {
    const RefPtr<RFDocument> source = SmallTree();
    source->FirstChild()->AppendNew<HtmlNode>(RFNodeID{3000});
    std::string visits;
    const auto label = [&](std::string name) {
        return [&visits, name](RFNode&, RFNode*, ITsfmBuilder& builder) {
            visits += visits.empty() ? name : " " + name;
            builder.DescendIntoChildren();
        };
    };
    TsfmConfig config;
    config.AddTemplate(RFNodePath::Of({kDeep, Html::P, Html::B}), std::make_unique<Action>(label("pb")));
    config.AddTemplate(RFNodePath::Of({Html::Div, Html::Span, kDeep}), std::make_unique<Action>(label("s")));
    config.Add<Action>(Html::B, label("b"));
    config.Add<Action>(kAny, label("*"));
    RunTemplates(*source, config);
    EXPECT_EQ(visits, "* * pb s s b *");
}

TEST(Transformer, RemovesNodesOnlyInPlace) {
    const RefPtr<RFDocument> source = SmallTree();
    int visits = 0;
    TsfmConfig config;
    config.Add<Action>(Html::Span, [](RFNode&, RFNode*, ITsfmBuilder& builder) {
        builder.DescendIntoChildren();
        builder.RemoveNode();
    });
    config.Add<Action>(Html::B, [&](RFNode&, RFNode*, ITsfmBuilder&) { ++visits; });

    EXPECT_EQ(RunTemplates(*source, config).Get(), source.Get());
    EXPECT_EQ(Outline(*source), "div(p(b) b)");
    EXPECT_EQ(visits, 2);

    config.SetMode(TsfmMode::NewDocument);
    EXPECT_THROW(RunTemplates(*SmallTree(), config), vy_exception);
}

TEST(Transformer, SomeIdsMatchOnlyOnce) {
    constexpr RFNodeID kOnce{606};
    const RefPtr<RFDocument> source = MakeRef<RFDocument>();
    source->AppendNew<HtmlNode>(kOnce);
    source->AppendNew<HtmlNode>(kOnce);
    int visits = 0;
    TsfmConfig config;
    config.Add<Action>(kOnce, [&](RFNode&, RFNode*, ITsfmBuilder&) { ++visits; });
    RunTemplates(*source, config);
    EXPECT_EQ(visits, 1);
}

// The template for every node, once used up at one of those ids, passes over all the nodes after it, of any id.
TEST(Transformer, ATemplateUsedUpOnceMatchesNoOtherId) {
    const RefPtr<RFDocument> source = MakeRef<RFDocument>();
    source->AppendNew<HtmlNode>(Html::Div);
    source->AppendNew<HtmlNode>(RFNodeID{606});
    source->AppendNew<HtmlNode>(Html::B);
    source->AppendNew<HtmlNode>(Html::Div);
    std::string visits;
    TsfmConfig config;
    config.AddForRoot<Action>([](RFNode&, RFNode*, ITsfmBuilder& builder) { builder.DescendIntoChildren(); });
    config.Add<Action>(kDeep, [&](RFNode&, RFNode*, ITsfmBuilder&) { visits += "*"; });
    config.Add<Action>(Html::B, [&](RFNode&, RFNode*, ITsfmBuilder&) { visits += "b"; });
    RunTemplates(*source, config);
    EXPECT_EQ(visits, "**b");
}

}  // namespace
