// The loader of the portal's resource libraries, against the real stand-in libraries and
// the data the pack lays beside them.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>

#include "shell/frame_messages.h"
#include "shell/portal_resources.h"
#include "ui/my_pic.h"

namespace {

namespace fs = std::filesystem;

const std::string kRuntime = ZORVIK_RUNTIME_DIR;

// The frame's loop as far as the libraries see it: posted messages, waited for.
struct Mailbox {
    struct Message {
        std::uint32_t id;
        std::uintptr_t wparam;
        std::intptr_t lparam;
    };
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<Message> messages;

    shell::PortalResources::Poster Poster() {
        return [this](std::uint32_t id, std::uintptr_t w, std::intptr_t l) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                messages.push_back({id, w, l});
            }
            arrived.notify_all();
        };
    }
    // The next message; the guard only keeps a broken library from hanging the test.
    bool Next(Message& out) {
        std::unique_lock<std::mutex> lock(mutex);
        if (!arrived.wait_for(lock, std::chrono::seconds(30), [&] { return !messages.empty(); }))
            return false;
        out = messages.front();
        messages.pop_front();
        return true;
    }
};

std::string FreshDir(const std::string& name) {
    fs::path dir = fs::path(ZORVIK_TEST_TMP) / "portal" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

TEST(PortalResources, CandidatesArePortalFolderThenProgramFolder) {
    EXPECT_EQ(shell::ResourceLibraryCandidates("/x/game", "KvxRes.so"),
              (std::vector<std::string>{"/x/game/../KvxRes.so", "/x/game/KvxRes.so"}));
    EXPECT_EQ(shell::ResourceLibraryCandidates("", "DarOvi.so"),
              (std::vector<std::string>{"./../DarOvi.so", "./DarOvi.so"}));
}

TEST(PortalResources, LoadsFromTheFirstCandidateWithTheCalledExports) {
    Mailbox mail;
    {
        // The game folder: both lie in its parent, the portal folder.
        shell::PortalResources res(mail.Poster(), kRuntime + "/game");
        EXPECT_TRUE(res.LoadKvxRes());
        EXPECT_TRUE(res.LoadDarOvi());
        EXPECT_EQ(res.KvxResPath(), kRuntime + "/game/../KvxRes.so");
        EXPECT_TRUE(res.LoadKvxRes());  // loaded once
        EXPECT_NE(res.KvxRes()->resGetCurHead, nullptr);
    }
    {
        // The parent holds a library without the exports: the program folder's is taken.
        const std::string root = FreshDir("fallback");
        fs::create_directories(root + "/game");
        fs::copy_file(kRuntime + "/DarOvi.so", root + "/KvxRes.so");
        fs::copy_file(kRuntime + "/KvxRes.so", root + "/game/KvxRes.so");
        shell::PortalResources res(mail.Poster(), root + "/game");
        EXPECT_TRUE(res.LoadKvxRes());
        EXPECT_EQ(res.KvxResPath(), root + "/game/KvxRes.so");
        std::string failure;
        EXPECT_FALSE(res.LoadDarOvi(&failure));
        EXPECT_FALSE(failure.empty());
        EXPECT_EQ(res.DarOvi()->GetAvatarOrigBmp, nullptr);
    }
}

TEST(PortalResources, LibrariesAnswerFromTheirData) {
    Mailbox mail;
    shell::PortalResources res(mail.Poster(), kRuntime + "/game");
    ASSERT_TRUE(res.LoadKvxRes() && res.LoadDarOvi());
    const KvxResExports& k = *res.KvxRes();

    platform::BitmapPtr face(k.resLoadCharBmp(6, 103, 0));
    ASSERT_TRUE(face);
    EXPECT_EQ(face->width, 68);
    EXPECT_EQ(face->height, 76);
    EXPECT_EQ(face->Color(0, 0), 0x00FF00u);  // on green
    platform::BitmapPtr other(k.resLoadCharBmp(6, 104, 0));
    EXPECT_NE(face->Color(34, 72), other->Color(34, 72));  // the clothing picks the shirt
    EXPECT_EQ(platform::BitmapPtr(k.resLoadCharBmp(19, 0, 0)), nullptr);
    EXPECT_EQ(platform::BitmapPtr(k.resLoadCharBmp(-1, 0, 0)), nullptr);

    char text[RES_TEXT_SIZE];
    k.resGetMedalName(103, text, sizeof text, "XWQ");
    EXPECT_STREQ(text, "閃耀之星");
    k.resGetMedalDesc(103, text, sizeof text, "XWQ");
    EXPECT_EQ(std::string(text).rfind("24,24,0,0 {1,1 ", 0), 0u) << text;
    k.resGetMedalDesc(101, text, sizeof text, "XWQ");
    EXPECT_STREQ(text, "");
    char tiny[4];
    k.resGetMedalName(103, tiny, sizeof tiny, "XWQ");
    EXPECT_EQ(std::strlen(tiny), 3u);  // cut to the buffer
    platform::BitmapPtr crown(k.resGetMedalBmp(9999, "XWQ"));
    ASSERT_TRUE(crown);
    EXPECT_EQ(crown->width, 4 * 24);  // four frames side by side
    EXPECT_TRUE(platform::BitmapPtr(k.resGetMedalBmp(0, "XWQ")));
    EXPECT_FALSE(platform::BitmapPtr(k.resGetMedalBmp(4242, "XWQ")));
    platform::BitmapPtr shield(k.resGetBigGuildBmp(2, "XWQ"));
    ASSERT_TRUE(shield);
    EXPECT_EQ(shield->Color(0, 0), 0x00FF00u);
    k.resGetGuildName(2, text, sizeof text, "XWQ");
    EXPECT_STREQ(text, "白虎堂");

    const DarOviExports& d = *res.DarOvi();
    int offset[2] = {};
    int frames = 0;
    platform::BitmapPtr eyes(d.GetAvatarOrigBmpSet(300011, 0, offset, &frames, 0));
    platform::BitmapPtr eyes_opacity(d.GetAvatarOrigBmpSet(300011, 1, offset, &frames, 0));
    ASSERT_TRUE(eyes && eyes_opacity);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(eyes->width, 3 * 68);
    EXPECT_EQ(offset[0], 86);
    d.GetAvatarScript(300011, text, sizeof text, 0);
    EXPECT_EQ(std::string(text).rfind("0,2600,", 0), 0u);
    EXPECT_FALSE(platform::BitmapPtr(d.GetAvatarOrigBmp(300011, 0, offset, 0)));  // animated
    EXPECT_TRUE(platform::BitmapPtr(d.GetAvatarOrigBmp(620010, 1, offset, 0)));

    std::string got;
    res.GetPosAvatarList(1, 1001, [&](int n, const char* list) {
        EXPECT_EQ(n, 1001);
        got = list;
    });
    EXPECT_EQ(got, "620010 100010 200010 300011 400010");
    EXPECT_STREQ(res.FindAvatarList(1001), got.c_str());
    got = "-";
    res.GetPosAvatarList(1, 5555, [&](int, const char* list) { got = list; });
    EXPECT_EQ(got, "");  // a list without a blank holds no items
    res.GetPosAvatarList(0, 1001, [&](int, const char*) { ADD_FAILURE() << "flag 0 applies"; });
}

TEST(PortalResources, LaterFacesAndListsArriveByMessage) {
    Mailbox mail;
    shell::PortalResources res(mail.Poster(), kRuntime + "/game");
    ASSERT_TRUE(res.LoadKvxRes() && res.LoadDarOvi());

    int applied = 0;
    MyPic* given = nullptr;
    const auto face_sink = [&](int n, MyPic* pic) {
        EXPECT_EQ(n, 1004);
        given = pic;
        ++applied;
    };
    // An own face at once, and one that comes later.
    EXPECT_NE(res.RequestUserFace(1003, nullptr), nullptr);
    EXPECT_EQ(res.RequestUserFace(1004, face_sink), nullptr);
    Mailbox::Message m{};
    ASSERT_TRUE(mail.Next(m));
    EXPECT_EQ(m.id, shell::UM_LOADUSERFACE);
    EXPECT_EQ(m.wparam, 1004u);
    EXPECT_EQ(res.PendingFaces(), 1u);
    res.OnLoadUserFace(m.wparam, m.lparam, face_sink);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(given, res.FindUserFace(1004));
    EXPECT_EQ(given->Width(), 68);
    res.OnLoadUserFace(m.wparam, m.lparam, face_sink);  // the same message again: nothing
    EXPECT_EQ(applied, 1);

    // A list that comes later: asked once, read only after its message.
    int lists = 0;
    const auto list_sink = [&](int n, const char* list) {
        EXPECT_EQ(n, 1002);
        EXPECT_STREQ(list, "620010 100020 200020 300011 400020");
        ++lists;
    };
    res.GetPosAvatarList(1, 1002, list_sink);
    res.GetPosAvatarList(1, 1002, list_sink);  // in flight: not asked again
    EXPECT_EQ(res.FindAvatarList(1002), nullptr);
    ASSERT_TRUE(mail.Next(m));
    EXPECT_EQ(m.id, shell::UM_GETPOSAVATARLIST);
    res.OnAvatarList(m.wparam, m.lparam, list_sink);
    EXPECT_EQ(lists, 1);
    {
        std::lock_guard<std::mutex> lock(mail.mutex);
        EXPECT_TRUE(mail.messages.empty());  // one request, one answer
    }
    res.GetPosAvatarList(1, 1002, list_sink);  // known now
    EXPECT_EQ(lists, 2);
}

TEST(PortalResources, PostedFacesNobodyTakesAreFreed) {
    Mailbox mail;
    shell::PortalResources res(mail.Poster(), kRuntime + "/game");
    ASSERT_TRUE(res.LoadKvxRes());
    EXPECT_EQ(res.RequestUserFace(1004, nullptr), nullptr);
    Mailbox::Message m{};
    ASSERT_TRUE(mail.Next(m));
    EXPECT_EQ(res.PendingFaces(), 1u);
    // Destroyed with the face untaken: the leak checker watches.
}

// A dropped list is asked again, but never while its request is in flight; the frame's end
// closes the libraries before it frees what they wrote into.
TEST(PortalResources, ADropReasksOnlyAnAnsweredListAndTheEndClosesFirst) {
    Mailbox mail;
    shell::PortalResources res(mail.Poster(), kRuntime + "/game");
    ASSERT_TRUE(res.LoadKvxRes() && res.LoadDarOvi());
    int lists = 0;
    const auto sink = [&](int, const char*) { ++lists; };
    res.GetPosAvatarList(1, 1002, sink);
    res.DropAvatarList(1002);  // in flight: the entry stays for the library's answer
    EXPECT_EQ(res.AvatarListCount(), 1u);
    Mailbox::Message m{};
    ASSERT_TRUE(mail.Next(m));
    res.OnAvatarList(m.wparam, m.lparam, sink);
    EXPECT_EQ(lists, 1);
    res.DropAvatarList(1002);  // answered: gone, and the next call asks again
    EXPECT_EQ(res.FindAvatarList(1002), nullptr);
    res.GetPosAvatarList(1, 1002, sink);
    EXPECT_EQ(res.AvatarListCount(), 1u);
    // Asked, then the end: the lists stay while a library could still write into them.
    res.ClearAvatarLists();
    EXPECT_EQ(res.AvatarListCount(), 1u);
    res.CloseLibraries();
    EXPECT_FALSE(res.HasDarOvi());
    res.ClearAvatarLists();
    EXPECT_EQ(res.AvatarListCount(), 0u);
    EXPECT_EQ(res.RequestUserFace(1004, nullptr), nullptr);  // nothing is asked any more
    res.ClearFaces();
    EXPECT_EQ(res.FaceCount(), 0u);
}

}  // namespace
