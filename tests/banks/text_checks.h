#pragma once

#include <iconv.h>

#include <cctype>
#include <map>
#include <string>
#include <string_view>

namespace boxi::testing {

// True when every character of the UTF-8 text has a code in code page 936.
inline bool IsCp936(std::string_view utf8)
{
    iconv_t cd = iconv_open("CP936", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    std::string in(utf8);
    std::string out(in.size() * 2 + 4, '\0');
    char* src = in.data();
    size_t src_left = in.size();
    char* dst = out.data();
    size_t dst_left = out.size();
    size_t rc = iconv(cd, &src, &src_left, &dst, &dst_left);
    iconv_close(cd);
    return rc != static_cast<size_t>(-1) && src_left == 0;
}

// A question's stem as a repeat of it would read: without its leading number
// and stop, without spaces of either width, its brackets in half width and
// without a closing full stop, so that the answer blank "（ ）", "（）" or
// "(   )" and the spacing around it hide no repeat.
inline std::string QuestionKey(std::string_view stem)
{
    const size_t digits = stem.find_first_not_of("0123456789");
    // "2.5英寸" begins with a figure, not with a question number.
    const bool numbered = digits != 0 && digits != std::string_view::npos && digits + 1 < stem.size() &&
                          stem[digits] == '.' && (stem[digits + 1] < '0' || stem[digits + 1] > '9');
    if (numbered)
        stem.remove_prefix(digits + 1);
    std::string key;
    for (size_t i = 0; i < stem.size();) {
        if (stem[i] == ' ' || stem[i] == '\t' || stem[i] == '\n') {
            ++i;
        } else if (stem.substr(i, 3) == "　") {
            i += 3;
        } else if (stem.substr(i, 3) == "（") {
            key += '(';
            i += 3;
        } else if (stem.substr(i, 3) == "）") {
            key += ')';
            i += 3;
        } else {
            key += stem[i++];
        }
    }
    for (std::string_view stop : {"。", "."}) {
        if (key.ends_with(stop))
            key.erase(key.size() - stop.size());
    }
    return key;
}

// Labels of Excel 2010 dialogs that step texts have written slightly off,
// each with the label as Excel 2010 shows it. A step may write `wrong` only
// as the start of `right`: "货币符号" alone, quoted or not ("货币符号选择“￥”"),
// is the shortened label.
struct LabelSlip {
    std::string_view wrong;
    std::string_view right;
};

inline constexpr LabelSlip kExcelLabelSlips[] = {
    {"货币符号", "货币符号(国家/地区)"},
    {"“撤销工作簿保护”", "“撤消工作簿保护”"},
    {"“撤销工作表保护”", "“撤消工作表保护”"},
};

// Where the line writes the slip's wrong label, or npos.
inline size_t FindLabelSlip(std::string_view line, const LabelSlip& slip)
{
    for (size_t at = line.find(slip.wrong); at != std::string_view::npos; at = line.find(slip.wrong, at + 1)) {
        if (!line.substr(at).starts_with(slip.right))
            return at;
    }
    return std::string_view::npos;
}

// A text as the check for sentences copied between banks compares it, one
// code point a character: blanks of either width dropped; each name (a caption
// in “ ” quotes, a run of ASCII such as "PowerPoint 2010", "example.com" or
// "1KB=1024B") one character of its own, the same for the same name, so that
// a long name neither makes a copy of its own nor hides the words around it;
// and each closing formula such as "所以答案为" a break no run crosses. A
// quoted clause is no name: its words are compared like the others.
class RunText {
public:
    static constexpr char32_t kBreak = 0x110000;  // past Unicode: no character is one

    std::u32string Of(std::string_view utf8)
    {
        std::u32string plain;
        for (char32_t c : Decode(utf8))
            if (c != U' ' && c != U'\t' && c != U'\r' && c != U'\n' && c != U'\u3000')
                plain += c;
        for (std::u32string_view stock : {U"所以答案为", U"故答案为", U"所以选", U"因此选"})
            for (size_t at = plain.find(stock); at != std::u32string::npos; at = plain.find(stock, at))
                plain.replace(at, stock.size(), 1, kBreak);
        std::u32string text;
        for (size_t i = 0; i < plain.size();) {
            size_t end = i;
            if (plain[i] == U'“' && IsName(plain, i))
                end = plain.find(U'”', i) + 1;
            else
                while (end < plain.size() && plain[end] > U' ' && plain[end] < 0x7F)
                    ++end;
            if (end == i) {
                text += plain[i++];
                continue;
            }
            const auto [it, fresh] = names_.emplace(plain.substr(i, end - i), kBreak + 1 + names_.size());
            text += it->second;
            i = end;
        }
        return text;
    }

    // A compared run in UTF-8, its names spelt out, for a failure message.
    std::string Spelt(std::u32string_view run) const
    {
        std::string utf8;
        for (char32_t c : run) {
            if (c == kBreak) {
                utf8 += "|";
                continue;
            }
            if (c <= kBreak) {
                Encode(utf8, c);
                continue;
            }
            for (const auto& [name, code] : names_)
                if (code == c)
                    for (char32_t n : name)
                        Encode(utf8, n);
        }
        return utf8;
    }

private:
    // True when the quoted text opening at `open` is a name: a caption such as
    // “开始” or “页眉和页脚工具-设计”, short and without the marks of a clause.
    // A quoted clause such as “协议://主机域名/路径” is compared like the words
    // around it, so that a sentence copied with it does not hide behind it.
    static bool IsName(std::u32string_view text, size_t open)
    {
        constexpr size_t kLongestName = 12;
        const size_t close = text.find(U'”', open);
        if (close == std::u32string_view::npos || close - open - 1 > kLongestName)
            return false;
        return text.substr(open + 1, close - open - 1).find_first_of(U"，。；：、！？:") == std::u32string_view::npos;
    }

    static std::u32string Decode(std::string_view utf8)
    {
        std::u32string out;
        for (size_t i = 0; i < utf8.size();) {
            const unsigned char c = static_cast<unsigned char>(utf8[i]);
            const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            char32_t code = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
            for (size_t k = 1; k < len && i + k < utf8.size(); ++k)
                code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
            out += code;
            i += len;
        }
        return out;
    }

    static void Encode(std::string& utf8, char32_t c)
    {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c < 0x800) {
            utf8 += static_cast<char>(0xC0 | c >> 6);
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            utf8 += static_cast<char>(0xE0 | c >> 12);
            utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | c >> 18);
            utf8 += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    std::map<std::u32string, char32_t> names_;
};

// The letters an analysis names as the answer, each once, in the order named:
// "所以答案为B", "答案是C", "故答案为选项B", "所以选A", "，选D。", "选项A正确".
// A letter named as a wrong option ("选项A不对", "就会选B") is not one.
inline std::string NamedKeys(std::string_view analysis)
{
    constexpr std::string_view kBefore[] = {"答案为选项", "答案是选项", "答案为", "答案是", "所以选", "因此选", "故选", "应选", "，选"};
    constexpr std::string_view kAfter[] = {"正确", "是正确的"};
    std::string named;
    auto add = [&](char letter) {
        if (named.find(letter) == std::string::npos)
            named += letter;
    };
    auto letter_at = [&](size_t at) {
        return at < analysis.size() && analysis[at] >= 'A' && analysis[at] <= 'D' &&
               (at + 1 == analysis.size() || !std::isalnum(static_cast<unsigned char>(analysis[at + 1])));
    };
    for (size_t at = 0; at < analysis.size(); ++at) {
        for (std::string_view before : kBefore)
            if (analysis.substr(at, before.size()) == before && letter_at(at + before.size()))
                add(analysis[at + before.size()]);
        if (!letter_at(at) || (at > 0 && std::isalnum(static_cast<unsigned char>(analysis[at - 1]))))
            continue;
        std::string_view rest = analysis.substr(at + 1);
        if (rest.starts_with("项"))
            rest.remove_prefix(std::string_view("项").size());
        const bool option = at >= 6 && analysis.substr(at - 6, 6) == "选项";
        for (std::string_view after : kAfter)
            if (rest.starts_with(after) && (option || rest.data() != analysis.data() + at + 1))
                add(analysis[at]);
    }
    return named;
}

// Width of a line in a monospaced CJK font: ASCII counts one column, every
// other character two.
inline int DisplayWidth(std::string_view utf8)
{
    int width = 0;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        width += c < 0x80 ? 1 : 2;
        i += len;
    }
    return width;
}

}  // namespace boxi::testing
