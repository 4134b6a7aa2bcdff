/*
 * Turns a table of rows into created controls, taking their values from a script in one of two
 * forms. Open loads the script and has to come before Bind, which walks the rows in order and lets
 * the type of each row's target choose how it is read and created. Values hides which of the two
 * readers is in use. The positional reader keeps its place from row to row, so such a table must
 * follow the order of the script. An archive left open by Open is also handed to the picture
 * loads.
 */
#include "ui/layout_binding.h"

#include <type_traits>

#include "ui/keyed_script.h"
#include "ui/my_button.h"
#include "ui/my_check_box.h"
#include "ui/my_edit.h"
#include "ui/my_frame_image.h"
#include "ui/my_group.h"
#include "ui/my_image.h"
#include "ui/my_label.h"
#include "ui/my_link_label.h"
#include "ui/my_radio_group.h"
#include "ui/my_select_group.h"
#include "ui/my_text_list.h"
#include "ui/my_toggle_button.h"
#include "ui/my_wrap_label.h"

namespace {

// Most positions a radio or select group may read, so a bad count cannot run away.
constexpr int kMaxPositions = 64;

// Merges the lambdas passed to std::visit into one overload set, so that the type of the row's
// target picks the lambda to run.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Lets the template arguments be deduced from the lambdas, whose types have no names to write out.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

// The reads of one row from either form of script.
class LayoutLoader::Values {
  public:
    explicit Values(LayoutLoader& loader) : loader_(loader) {}

    bool Int(int& value) {
        if (loader_.script_.form == ScriptForm::kKeyed)
            return static_cast<bool>(loader_.keyed_ >> value);
        return static_cast<bool>(loader_.positional_ >> value);
    }
    bool Word(std::string& word) {
        if (loader_.script_.form == ScriptForm::kKeyed)
            return static_cast<bool>(loader_.keyed_ >> word);
        return static_cast<bool>(loader_.positional_ >> word);
    }
    bool Rect(MyRect& rect) {
        int x = 0, y = 0, w = 0, h = 0;
        if (!Int(x) || !Int(y) || !Int(w) || !Int(h)) return false;
        // Assigned only after the four reads succeed, so a short line leaves the caller's
        // rectangle as it was. The script gives width and height, not the far corner.
        rect = MyRect::At(x, y, w, h);
        return true;
    }
    // Keyed scripts: the key's line, then `line` value lines further. Positional: nothing.
    bool Start(const char* key, int line) {
        if (loader_.script_.form != ScriptForm::kKeyed) return true;
        if (!loader_.keyed_.SelectSection(key)) return false;
        // Lines are counted from the key on each call, which is why callers pass o.line + i for
        // control i and not a step of one line.
        for (int i = 0; i < line; ++i) loader_.keyed_.NextValueLine();
        return true;
    }
    // The next value line of a keyed script (positions on lines of their own).
    void NextLine() {
        if (loader_.script_.form == ScriptForm::kKeyed) loader_.keyed_.NextValueLine();
    }

  private:
    LayoutLoader& loader_;
};

std::string LayoutError::Text() const {
    std::string out = script + ": ";
    if (row >= 0) out += "row " + std::to_string(row) + " (" + key + "): ";
    return out + what;
}

bool LayoutLoader::Fail(int row, const char* key, std::string what) {
    // The result is false in every case, so a caller can record the error and leave in one return.
    // A null key becomes "", as a std::string cannot be built from null.
    error_ = {path_, row, key ? key : "", std::move(what)};
    return false;
}

bool LayoutLoader::Open(const LayoutScript& script) {
    path_.assign(script.path);
    script_ = script;
    // The view is pointed at the loader's own copy: the caller's string may be gone by the time
    // Bind reports an error.
    script_.path = path_;
    error_ = {};
    // Closed up front because a loose-only script does not touch the archive; one kept from an
    // earlier Open would otherwise be used for this script's pictures.
    archive_.Close();
    if (script.form == ScriptForm::kKeyed) {
        if (script.source == ScriptSource::kArchiveFirst) {
            if (!LoadKeyedScript(path_, archive_, keyed_))
                return Fail(-1, "", "the script does not load");
        } else if (!keyed_.LoadFile(path_)) {
            return Fail(-1, "", "the script does not load");
        }
        return true;
    }
    if (script.source == ScriptSource::kArchiveFirst &&
        archive_.Open(KeyedScriptArchivePath(path_))) {
        // As for keyed scripts: an archive that opens must hold the script.
        if (positional_.LoadText(archive_.ReadText(KeyedScriptEntryName(path_)))) return true;
        // Closed again so that an open archive keeps meaning that the script came from it; BindRow
        // relies on this through IsOpen.
        archive_.Close();
        return Fail(-1, "", "the archive holds no such script");
    }
    // Reached when the archive did not open and also for loose-only scripts, so in both cases a
    // path "a/b.wad" reads "a/b.scp".
    if (!positional_.LoadFile(KeyedScriptLoosePath(path_)))
        return Fail(-1, "", "the script does not load");
    return true;
}

// Nothing is undone on failure: controls of earlier rows stay created and in the group, and the
// pictures loaded for them stay in `pictures`.
bool LayoutLoader::Bind(std::span<const LayoutRow> rows, MyGroup& group, LayoutPictures& pictures) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!BindRow(static_cast<int>(i), rows[i], group, pictures)) return false;
    return true;
}

bool LayoutLoader::BindRow(int index, const LayoutRow& row, MyGroup& group,
                           LayoutPictures& pictures) {
    const LayoutOptions& o = row.options;
    Values values(*this);
    WadArchive* archive = archive_.IsOpen() ? &archive_ : nullptr;
    // Measured as the row begins. Controls read as kFile or kNone take this size, so the row that
    // sizes the group has to come before them in the table.
    const MyRect group_size = MyRect::At(0, 0, group.Layout().Width(), group.Layout().Height());
    auto fail = [&](std::string what) { return Fail(index, row.key, std::move(what)); };
    auto short_values = [&] { return fail("values missing or not numbers"); };

    const bool no_target = std::visit(
        [](auto target) {
            // LayoutGroup is the one target that is not a pointer; the constexpr test keeps the
            // comparison with null from being compiled for it.
            if constexpr (std::is_pointer_v<decltype(target)>) return target == nullptr;
            return false;
        },
        row.target);
    if (no_target) return fail("no control to create");
    // Places the reader for control 0. The loops below therefore seek again only for i > 0.
    if (!values.Start(row.key, o.line)) return fail("missing key");

    // A picture for a control that borrows it: the row's own, or one loaded into `pictures`.
    auto borrowed = [&](const std::string& file) -> MyPic* {
        // A picture from the options wins over the file name, which has still been read if the
        // row's form includes one.
        if (o.pic) return o.pic;
        auto pic = std::make_unique<MyPic>();
        if (!pic->LoadFromArchive(archive, file, o.picture)) return nullptr;
        // Growing the vector moves the unique_ptrs but not the pictures they own, so pointers
        // already lent to controls stay valid.
        pictures.push_back(std::move(pic));
        return pictures.back().get();
    };

    // Values of the common forms.
    struct Read {
        // Also carries the text word of kRectText, so it is not a file name in that form.
        std::string file;
        MyRect rect;
        int frame = 0;
    };
    auto read = [&](Read& r, LayoutValues form) {
        // Forms that read no rectangle keep this one: the whole group, starting at (0, 0).
        r.rect = group_size;
        switch (form) {
            // `each` has already replaced kDefault by the control's usual form, so in effect this
            // case serves kNone.
            case LayoutValues::kDefault:
            case LayoutValues::kNone:
                break;
            case LayoutValues::kRect:
                if (!values.Rect(r.rect)) return false;
                break;
            case LayoutValues::kFile:
                if (!values.Word(r.file)) return false;
                break;
            case LayoutValues::kFileRect:
                if (!values.Word(r.file) || !values.Rect(r.rect)) return false;
                break;
            case LayoutValues::kFileRectFrame:
                if (!values.Word(r.file) || !values.Rect(r.rect) || !values.Int(r.frame))
                    return false;
                break;
            case LayoutValues::kRectText:
                if (!values.Rect(r.rect) || !values.Word(r.file)) return false;
                break;
        }
        // Without a frame height of its own, a strip has frames as high as the rectangle: "x y 60
        // 20" gives frames of 20. With kFile or kNone that is the group's height.
        if (form != LayoutValues::kFileRectFrame) r.frame = r.rect.Height();
        return true;
    };

    // Reads the values of control i of the row (once with a step) and creates it.
    // Text controls read a rectangle by default, picture controls a file and a rectangle.
    auto each = [&](auto* first, LayoutValues usual, auto&& create) -> bool {
        if (o.count < 1) return fail("count below 1");
        const LayoutValues form = o.values == LayoutValues::kDefault ? usual : o.values;
        Read r;
        int step = 0;
        for (int i = 0; i < o.count; ++i) {
            if (i == 0 || (o.step == LayoutStep::kNone && !o.place)) {
                if (i > 0 && !values.Start(row.key, o.line + i)) return fail("missing key");
                if (!read(r, form)) return short_values();
                // The step is one more number straight after the first control's values, for
                // example "x y w h step". It is not read when only `place` is set.
                if (i == 0 && o.step != LayoutStep::kNone && !values.Int(step))
                    return short_values();
            }
            // Starts again from the values read, so moves do not add up from control to control:
            // top 40 with a downward step of 18 gives 40, 58 and 76.
            Read at = r;
            const int dx = o.step == LayoutStep::kRight ? step * i : 0;
            const int dy = o.step == LayoutStep::kDown ? step * i : 0;
            at.rect =
                MyRect::At(r.rect.left + dx, r.rect.top + dy, r.rect.Width(), r.rect.Height());
            // Sees the rectangle after any step has moved it. The frame height stays as read, even
            // when `place` returns another height.
            if (o.place) at.rect = o.place(i, at.rect);
            // The target has to point at an array of at least o.count controls; nothing here can
            // check that.
            auto* control = first + i;
            if (!create(*control, at)) {
                return fail(at.file.empty()
                                ? "the control was not created"
                                : "the control was not created from \"" + at.file + "\"");
            }
            // Controls of an array go in under the same id, in the order of the array.
            if (o.add_to_group) group.AddChild(control, row.id);
        }
        return true;
    };

    // Radio and select groups: file, count, positions.
    auto options_of = [&](std::string& file, std::vector<MyPoint>& positions, int& count) {
        if (!values.Word(file)) return false;
        count = o.fixed_count;
        if (count <= 0 && !values.Int(count)) return false;
        if (count < 1 || count > kMaxPositions || o.positions > kMaxPositions) return false;
        // Surplus pairs are read too, which leaves a positional reader at the next row's first
        // value. With a count of 5 and o.positions of 8, eight pairs are read and the first five
        // used.
        positions.resize(std::max(count, o.positions));
        for (MyPoint& p : positions) {
            // Moves on before the first pair as well, so the file and the count stand on the key's
            // line and the pairs begin on the line below.
            if (o.positions_on_lines) values.NextLine();
            if (!values.Int(p.x) || !values.Int(p.y)) return false;
        }
        return true;
    };

    const MyPoint* key = &o.picture.key;
    return std::visit(
        Overloaded{
            [&](LayoutGroup) {
                // The script's x and y become the group's offset while its own rectangle starts at
                // 0: "40 30 200 100" gives offset (40, 30) and a rectangle of 200 by 100 at (0,
                // 0).
                MyRect r;
                if (!values.Rect(r)) return short_values();
                group.SetOffset(r.left, r.top);
                group.MoveTo(0, 0, r.Width(), r.Height());
                return true;
            },
            [&](MyButton* b) {
                return each(b, LayoutValues::kFileRect, [&](MyButton& c, const Read& r) {
                    // With neither a picture nor a file name, as for kRect without o.pic, this
                    // yields false and `each` reports the row as not created.
                    if (o.pic || r.file.empty())
                        return o.pic &&
                               c.CreateFromPic(row.id, &r.rect, nullptr, o.pic, r.frame, o.visible);
                    return c.CreateFromArchive(row.id, &r.rect, nullptr, archive, r.file, r.frame,
                                               key, o.visible);
                });
            },
            [&](MyToggleButton* b) {
                return each(b, LayoutValues::kFileRect, [&](MyToggleButton& c, const Read& r) {
                    if (o.pic || r.file.empty())
                        return o.pic &&
                               c.CreateFromPic(row.id, &r.rect, nullptr, o.pic, r.frame, o.visible);
                    return c.CreateFromArchive(row.id, &r.rect, nullptr, archive, r.file, r.frame,
                                               key, o.visible);
                });
            },
            [&](MyCheckBox* b) {
                return each(b, LayoutValues::kFileRect, [&](MyCheckBox& c, const Read& r) {
                    // Called once per control, so an array of three that shares one file name
                    // loads it three times, with an entry in `pictures` for each.
                    MyPic* pic = borrowed(r.file);
                    return pic &&
                           c.CreateFromPic(row.id, &r.rect, nullptr, pic, r.frame, o.visible);
                });
            },
            [&](MyRadioGroup* g) {
                std::string file;
                std::vector<MyPoint> positions;
                int count = 0;
                // A count outside 1 to kMaxPositions also ends here, under the same message as
                // missing values.
                if (!options_of(file, positions, count)) return short_values();
                // The group gets the file by name, so o.pic plays no part here, unlike in the
                // select group below. One row makes one group: o.count is not used.
                if (!g->CreateFromArchive(row.id, nullptr, archive, file, key, nullptr,
                                          positions.data(), count, o.visible))
                    return fail("the control was not created from \"" + file + "\"");
                if (o.add_to_group) group.AddChild(g, row.id);
                return true;
            },
            [&](MySelectGroup* g) {
                std::string file;
                std::vector<MyPoint> positions;
                int count = 0;
                if (!options_of(file, positions, count)) return short_values();
                // The file name is read even when o.pic replaces it, so the script's line has the
                // same shape either way.
                MyPic* pic = borrowed(file);
                if (!pic || !g->CreateFromPic(row.id, nullptr, pic, nullptr, positions.data(),
                                              count, o.visible))
                    return fail("the control was not created from \"" + file + "\"");
                if (o.add_to_group) group.AddChild(g, row.id);
                return true;
            },
            [&](MyImage* m) {
                return each(m, LayoutValues::kFileRect, [&](MyImage& c, const Read& r) {
                    // The reverse of the buttons: a file named in the script wins over o.pic. With
                    // neither, the image is created empty.
                    if (!r.file.empty())
                        return c.CreateFromArchive(row.id, &r.rect, nullptr, archive, r.file,
                                                   nullptr, key, o.visible);
                    if (o.pic)
                        return c.CreateFromPic(row.id, &r.rect, nullptr, o.pic, nullptr, o.visible);
                    return c.CreateEmpty(row.id, &r.rect, nullptr);
                });
            },
            [&](MyFrameImage* m) {
                return each(m, LayoutValues::kFileRect, [&](MyFrameImage& c, const Read& r) {
                    MyPic* pic = borrowed(r.file);
                    return pic &&
                           c.CreateFromPic(row.id, &r.rect, nullptr, pic, r.frame, o.visible);
                });
            },
            [&](MyNumber* n) {
                return each(n, LayoutValues::kFileRect, [&](MyNumber& c, const Read& r) {
                    MyPic* pic = borrowed(r.file);
                    return pic && c.CreateFromPic(row.id, &r.rect, nullptr, pic, 0, o.spacing,
                                                  o.align, o.visible);
                });
            },
            [&](MyLabel* l) {
                const LayoutText& t = o.text;
                return each(l, LayoutValues::kRect, [&](MyLabel& c, const Read& r) {
                    // The word read from the script replaces the table's text only when the row
                    // asks for kRectText.
                    const char* text =
                        o.values == LayoutValues::kRectText ? r.file.c_str() : t.text;
                    return c.Create(row.id, &r.rect, nullptr, nullptr, text, t.color, t.back_color,
                                    t.font_height, t.font_width, t.keyed, o.visible, t.spacing);
                });
            },
            [&](MyWrapLabel* l) {
                const LayoutText& t = o.text;
                return each(l, LayoutValues::kRect, [&](MyWrapLabel& c, const Read& r) {
                    return c.Create(row.id, &r.rect, nullptr, nullptr, t.text, t.color,
                                    t.back_color, t.font_height, t.font_width, t.keyed, o.visible);
                });
            },
            [&](MyLinkLabel* l) {
                const LayoutText& t = o.text;
                return each(l, LayoutValues::kRect, [&](MyLinkLabel& c, const Read& r) {
                    return c.Create(row.id, &r.rect, nullptr, nullptr, t.text, t.color,
                                    t.hover_color, t.back_color, t.font_height, t.font_width,
                                    t.keyed, o.visible);
                });
            },
            [&](MyEdit* e) {
                const LayoutText& t = o.text;
                return each(e, LayoutValues::kRect, [&](MyEdit& c, const Read& r) {
                    return c.Create(row.id, &r.rect, nullptr, nullptr, t.text, t.color,
                                    t.back_color, t.keyed, o.visible);
                });
            },
            [&](MyTextList* l) {
                return each(l, LayoutValues::kRect, [&](MyTextList& c, const Read& r) {
                    // A list is built from its id and rectangle alone; the row's text and visible
                    // options are not passed on.
                    return c.Create(row.id, &r.rect, nullptr);
                });
            },
            [&](MyChatList* l) {
                return each(l, LayoutValues::kRect, [&](MyChatList& c, const Read& r) {
                    return c.Create(row.id, &r.rect, nullptr);
                });
            },
            [&](MyPic* p) {
                // Pictures have no rectangle, so they do not go through `each`: step and place
                // have no effect, and a keyed script gives each picture a line of its own.
                if (o.count < 1) return fail("count below 1");
                for (int i = 0; i < o.count; ++i) {
                    if (i > 0 && !values.Start(row.key, o.line + i)) return fail("missing key");
                    std::string file, alpha;
                    if (!values.Word(file) || (o.with_alpha && !values.Word(alpha)))
                        return short_values();
                    const bool crop = o.picture.crop == PicCrop::kToVisible;
                    const bool screen = o.picture.format == PicFormat::kScreen;
                    // The alpha variant takes its settings one by one and the colour key is not
                    // among them, so o.picture.key matters only for the plain load.
                    const bool ok = o.with_alpha ? p[i].LoadWithAlphaFromArchive(
                                                       archive, file, alpha, crop,
                                                       o.picture.mask_threshold, screen)
                                                 : p[i].LoadFromArchive(archive, file, o.picture);
                    if (!ok) return fail("cannot load the picture \"" + file + "\"");
                }
                return true;
            },
            [&](MyRect* rects) {
                if (o.count < 1) return fail("count below 1");
                for (int i = 0; i < o.count; ++i) {
                    if (i > 0 && !values.Start(row.key, o.line + i)) return fail("missing key");
                    // Stored exactly as read, without step or place. Rectangles before a failing
                    // one have already been written.
                    if (!values.Rect(rects[i])) return short_values();
                }
                return true;
            },
            [&](int* ints) {
                // The integers come one after another from a single place in the script, with no
                // new seek per element, unlike the rectangles above. A count of 0 reads nothing
                // and succeeds.
                for (int i = 0; i < o.count; ++i)
                    if (!values.Int(ints[i])) return short_values();
                return true;
            },
        },
        row.target);
}
