#pragma once

#include "screens/common/Panel.h"
#include "toolkit/Sheet.h"

namespace jinhua {

class PageTabs;

/// Edits the own profile on two pages: the nickname and sex, which cost a rename card (gai ming ka), and the
/// three texts, which are free. A refusal leaves the fields as they are.
class EditInfo : public Panel {
public:
    EditInfo();
    static engine::Ref<EditInfo> create() { return engine::make<EditInfo>(); }

    static void reqUseGaiMingKa(const std::string& name, int sex);
    static void reqModifyUserInfo(const std::string& signature, const std::string& contact,
                                  const std::string& place);

private:
    enum EditMode { EDIT_NAME = 0, EDIT_TEXTS = 1 };
    struct Field;

    void openPage(EditMode mode);
    void initEditName();
    void initEditMoreInfo();
    void addField(const Field& field, const std::string& text);
    std::string textOf(int tag) const;
    void chooseSex(int sex);
    void confirmName() const;
    void confirmTexts() const;

    void respUseGaiMingKa(const engine::Value& reply);
    void respModifyUserInfo(const engine::Value& reply);

    Sheet sheet_{"MoreInfoAndEditInfo"};
    engine::Sprite* board_;
    engine::Node* page_;
    PageTabs* tabs_;
    EditMode editMode_ = EDIT_NAME;
    int sexChoice_;
};

}  // namespace jinhua
