/*
 * Keeps the interface words in one table built on first use and answers lookups from it, so
 * callers share the same strings for the life of the program. commandWord scans the table that
 * commandWords returns and hands out a view into it rather than a copy. The keyboard help is
 * separate: keyTable builds a new list on each call, first the rows both front ends share, then
 * those of the front end asked for.
 */
#include "commandwords.h"

namespace robomichi {

const std::vector<std::pair<std::string, std::string>> &commandWords()
{
    // The first call fills the static, and C++ makes concurrent first callers wait until it is
    // complete. The table is const afterwards, so references and views into it hold until static
    // destruction at exit.
    static const std::vector<std::pair<std::string, std::string>> kWords = {
        {"TFrmMain", "ロボミチ"},
        {"MainMenu1", "メニューバー"},
        {"File1", "ファイル (&F) "},
        {"Open1", "開く (&O)"},
        {"Close1", "名前をつけて保存 (&S)"},
        {"Print1", "印刷 (&P)..."},
        {"ExportPdf1", "PDF に書き出す (&D)..."},
        {"SaveImage1", "画像として保存 (&G)..."},
        {"Exit1", "終了 (&X)"},
        {"Edit1", "編集 (&E)"},
        {"Undo1", "元に戻す (&U)"},
        {"InitialMenu1", "メニュー初期化 (&P)"},
        {"InitialTime1", "時間初期化(&T)"},
        {"extShow1", "テキスト表示(&Z)"},
        {"Run1", "実行 (&R)"},
        {"DataSend1", "メニュー転送 (&T)"},
        {"Preview1", "動作確認 (&V)..."},
        {"Help1", "ヘルプ (&H)"},
        {"KeyTable1", "キーボード操作 (&K)"},
        {"Abort1", "バージョン情報 (&A)"},
        {"PopupMenu1", "セルのメニュー"},
        {"N4", "消去 (&X)"},
        {"N6", "１行削除 (&Y)"},
        {"N7", "１行挿入 (&Z)"},
        {"TFrmMain.client", "メニューの編集"},
        {"FlatTab1", "動作パレット"},
        {"FlatPanel1", "基本動作のアイコン"},
        {"FlatPanel2", "応用動作のアイコン"},
        {"header-repeat-main", "順序 リピート"},
        {"header-repeat-sub1", "順序"},
        {"header-repeat-sub2", "順序"},
        {"header-action-main", "動作 タッチセンサー"},
        {"header-action-sub", "動作"},
        {"header-condition", "時間 光センサー"},
        {"FlatTab1.0", "基 本 動 作"},
        {"FlatTab1.1", "応 用 動 作"},
        {"FlatTab2", "メニュー選択"},
        {"FlatPanel3", "メニュー転送位置"},
        {"TntPanel1", "メニュー転送位置"},
        {"FlatScrollbar1", "メニューのスクロール"},
        {"headingMotion", "動作"},
        {"headingTime", "時間"},
        {"headingLight", "光センサー"},
        {"OK", "OK"},
        {"Cancel", "キャンセル"},
        {"Yes", "はい（Y）"},
        {"No", "いいえ（N）"},
        {"errorTitle", "错误"},
        {"seconds", "秒"},
        {"times", "回"},
        {"TFrmText", "ロボミチ"},
        {"KeyTable", "キーボード操作"},
        {"TFrmAbout", "ロボミチ"},
        {"dataFile", "データファイル"},
        {"restoreQuestion", "前回保存されなかったメニューがあります。復元しますか？"},
        {"newVersion", "新しい版のロボミチになりました。"},
        {"dropNowhere", "ここには置けません。"},
        {"dropTwoCells", "二つのセルにかかっています。一つのセルの上で離してください。"},
        // The transfer: the check before it, the instructions, the panel's
        // gauge and cancel button, and the words at its end.
        {"TransferCheck", "メニューの確認"},
        {"CheckHeading", "このメニューには次のことがあります。"},
        {"CheckFindings", "見つかったこと"},
        {"CheckQuestion", "このまま転送しますか？"},
        {"FrmWarn", "メニュー転送"},
        {"instructionsHeading", "メニュー転送方法"},
        {"instructionStep1", "なるべく部屋を暗くしてください。"},
        {"instructionStep2", "ロボミチの電源が入っていたら、\n電源を切って５秒以上待ってください。"},
        {"instructionStep3", "ロボミチの電源を入れ、ピー音という音が\n鳴り終わるまで待ちます。"},
        {"instructionStep4", "「OK」をクリックすると転送が開始されます。"},
        {"FlatPanel6", "転送中"},
        {"FlatGauge1", "転送の進み具合"},
        {"transferCancel", "転送中止"},
        {"transferDone", "転送が終わりました"},
        {"transferCancelled", "転送を中止しました"},
    };
    return kWords;
}

// Compares the whole key, case included, and the first match wins, so a second row under the same
// key would never be found here. The cost is a walk along the table, one comparison a row.
std::string_view commandWord(std::string_view key)
{
    // Bound by reference because the returned view points into the table's own string; a copied
    // pair would end with the loop step and leave the view dangling.
    for (const auto &[k, text] : commandWords()) {
        if (k == key)
            return text;
    }
    // A key without a row and a row with empty text look alike to the caller.
    return {};
}

// The list is returned by value, so a caller may keep or change it. The 17 shared rows are
// followed by 5 for the browser or 3 for the desktop, 22 or 20 in all, and they keep the order in
// which they are added.
std::vector<KeyRow> keyTable(bool web)
{
    std::vector<KeyRow> rows = {
        {"どこでも", "F6 / Shift+F6", "パレットへ、リストへ、また戻る（それぞれの場所を覚えています）"},
        {"どこでも", "Tab / Shift+Tab", "センサーの間隔、パレットのタブ、パレット、リストのタブ、リストの順に進む"},
        {"転送中", "Escape", "転送を中止する"},
        {"タブ", "← → ↑ ↓、Home、End", "パレットのページやリストを選ぶ"},
        {"パレット", "← → ↑ ↓、Home、End", "その向きでいちばん近いアイコンへ、ページの最初か最後のアイコンへ"},
        {"パレット", "Ctrl+PgUp / Ctrl+PgDn", "パレットのもう一つのページへ"},
        {"パレット", "Enter / Space", "アイコンを持ち上げてリストへ運ぶ（置ける所に赤い枠）"},
        {"パレット", "F2", "時間 ①〜⑨ の時間、またはリピート回数を変える（ダブルクリックと同じ）"},
        {"リスト", "← →、Home、End、PgUp、PgDn", "前後の番号へ、最初か最後へ、8 番先へ（リストも動きます）"},
        {"リスト", "↑ ↓", "上の段、下の段へ"},
        {"リスト", "Enter", "持っているアイコンをここに置く（置けないときは、そのわけを表示）"},
        {"リスト", "Escape", "持っているアイコンを戻す"},
        {"リスト", "Delete", "セルの「消去」"},
        {"リスト", "Menu キー / Shift+F10", "セルのメニュー（消去、１行削除、１行挿入）"},
        {"リスト", "Ctrl+Tab / Ctrl+Shift+Tab", "次のリスト、前のリストへ"},
        {"センサーの間隔", "→ ↑ / ← ↓、PgUp、PgDn、Home、End", "間隔を 1 広げる・狭める、10 ずつ、最小、最大"},
        {"時間とリピートの画面", "0〜9、↑ ↓、← → / Tab、Enter、Escape", "数字を入れる、1 増やす・減らす、桁を移る、OK、キャンセル"},
    };
    if (web) {
        // A browser keeps Alt+letter, Ctrl+Tab, Ctrl+PgUp / PgDn, F5 and
        // Ctrl+Q for itself in places: the page also answers these.
        rows.push_back({"パレット", "Alt+Shift+PgUp / Alt+Shift+PgDn", "パレットのもう一つのページへ（Ctrl+PgUp / Ctrl+PgDn をブラウザーが使うとき）"});
        // Adds to the shared Ctrl+Tab row, which stays in the browser's table as well.
        rows.push_back({"リスト", "Alt+Shift+→ / Alt+Shift+←", "次のリスト、前のリストへ（Ctrl+Tab をブラウザーが使うとき）"});
        rows.push_back({"メニュー", "Alt+Shift と下線の文字（Alt と下線の文字）", "メニューを開く"});
        // Ctrl+Q is left out here, while the desktop's row lists it with 終了.
        rows.push_back({"メニュー", "Ctrl+O、Ctrl+S、Ctrl+P、Ctrl+Z", "開く、名前をつけて保存、印刷、元に戻す"});
        rows.push_back({"どこでも", "Alt+Shift+V", "動作確認"});
    } else {
        rows.push_back({"メニュー", "Alt と下線の文字", "メニューを開く"});
        rows.push_back({"メニュー", "Ctrl+O、Ctrl+S、Ctrl+P、Ctrl+Z、Ctrl+Q", "開く、名前をつけて保存、印刷、元に戻す、終了"});
        // The desktop's counterpart of the browser's Alt+Shift+V row.
        rows.push_back({"どこでも", "F5", "動作確認"});
    }
    return rows;
}

} // namespace robomichi
