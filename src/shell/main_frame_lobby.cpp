// The lobby link: the requests, the lobby's answers and messages, the parameter string,
// the buddy and rogue sets and the emotion texts.
#include <string>

#include <cstdlib>
#include "shell/lobby_requests.h"
#include "shell/main_frame.h"

namespace shell {

namespace {

// A lobby text as the fixed buffers held it: up to its first NUL, at most `limit` bytes.
std::string CutText(const std::string& bytes, size_t limit) {
    const size_t end = bytes.find('\0');
    std::string text = bytes.substr(0, end == std::string::npos ? bytes.size() : end);
    if (text.size() > limit) text.resize(limit);
    return text;
}

// Puts each blank-separated name of `text` into `set`, at most `limit` names.
void FillSet(const std::string& text, std::set<std::string>& set, size_t limit) {
    size_t taken = 0;
    size_t i = 0;
    while (i < text.size() && taken < limit) {
        while (i < text.size() && text[i] == ' ') ++i;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (i > start) {
            set.insert(text.substr(start, i - start));
            ++taken;
        }
    }
}

}  // namespace

bool CMainFrame::FindLobby() {
    return m_LobbyLink.Exists();
}

bool CMainFrame::SendLobbyRequest(std::uint32_t id) {
    return m_LobbyLink.Send(id, {}, [this](const platform::LobbyMessage& m) { OnCopyData(m); });
}

bool CMainFrame::SendLobbyText(std::uint32_t id, std::string_view text) {
    return m_LobbyLink.SendText(id, text,
                                [this](const platform::LobbyMessage& m) { OnCopyData(m); });
}

void CMainFrame::OnCopyData(const platform::LobbyMessage& message) {
    ++m_Lobby.handled;
    switch (message.id) {
        case REQUEST_ENCODEIDNICK:
            m_Lobby.identity = CutText(message.bytes, LobbyTexts::kTextLimit);
            break;
        case REQUEST_BUDDYLIST:
            m_Lobby.buddies = CutText(message.bytes, LobbyTexts::kTextLimit);
            break;
        case REQUEST_ROGUELIST:
            m_Lobby.rogues = CutText(message.bytes, LobbyTexts::kTextLimit);
            break;
        case REQUEST_PARAMETER:
            m_Lobby.m_szParamerter = CutText(message.bytes, LobbyTexts::kTextLimit);
            break;
        case REQUEST_COMMANDLINE:
            m_Lobby.command_line = CutText(message.bytes, LobbyTexts::kTextLimit);
            break;
        case REQUEST_EMOTIONTEXT: {
            // "n text": text n - 1 of the emotion panel.
            const std::string work = CutText(message.bytes, LobbyTexts::kEmotionLimit);
            const size_t start = work.find_first_not_of(' ');
            const size_t end = start == std::string::npos ? work.size() : work.find(' ', start);
            const int n = start == std::string::npos ? 0 : std::atoi(work.c_str() + start);
            const int index = n - 1;
            const std::string text = end == std::string::npos ? "" : work.substr(end + 1);
            if (index >= 0 && index < kEmotionCount) m_Lobby.emotions[index] = text;
            break;
        }
        case REQUEST_ROOMPOS:     // not used
        case REQUEST_LOBBYALIVE:  // nothing beyond the default answer
        default:
            break;
    }
}

bool CMainFrame::ProcParameter() {
    if (m_Lobby.m_szParamerter.empty()) return false;
    const ParsedParameter parsed = ParseTableParameter(m_Lobby.m_szParamerter);
    m_TableParam = parsed.table;
    m_RuleParam = parsed.rules;
    m_ParaServer.Flags = parsed.features;
    return true;
}

void CMainFrame::LoadUserList() {
    FillSet(m_Lobby.buddies, m_Lobby.buddy_set, LobbyTexts::kListLimit);
    FillSet(m_Lobby.rogues, m_Lobby.rogue_set, LobbyTexts::kListLimit);
}

void CMainFrame::RequestEmotionTexts() {
    for (int i = 0; i < kEmotionCount; ++i) SendLobbyText(REQUEST_EMOTIONTEXT, std::to_string(i));
}

}  // namespace shell
