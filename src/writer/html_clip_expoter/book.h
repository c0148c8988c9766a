#pragma once

#include "ovhtmrw/exporter.h"
#include "writer/html_clip_expoter/export_target.h"

namespace per_imp::ov_html {

// All that reaches the body during the life of this object is the clipboard fragment.
class KBook final : public IOvBook {
public:
    explicit KBook(ExportTarget target);
    ~KBook() override;

    int32_t GetSheet(IWorkSheet** sheet) override;
    void ReleaseSheet(IWorkSheet* sheet) override;

    int32_t Slot0() override { return 0; }
    void Slot1() override {}
    void Slot2(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override {}
    void Slot3(uint32_t, uint32_t, uint32_t) override {}
    void Slot4() override {}
    void Slot5() override {}
    void Slot6(uint32_t, uint32_t, uint32_t) override {}
    void Slot7() override {}
    void Slot8() override {}

private:
    ExportTarget target_;
    // Made beforehand, as the destructor must not fail.
    RefPtr<RFCommentNode> endComment_;
};

}  // namespace per_imp::ov_html
