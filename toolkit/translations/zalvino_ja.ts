<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>いくつかのオプションが矛盾しています。直してください。</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Double Sided Printing</source>
        <translation>両面印刷</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>長辺とじ</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>短辺とじ</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ指定</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>印刷するページかページの範囲をコンマで区切って指定します。範囲は2つの番号をハイフンでつなぎます。例: 3,5-7,9 と指定すると 3、5、6、7、9 ページを印刷します。</translation>
    </message>
</context>
<context>
    <name>PrintServerWords</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Output Resolution</source>
        <translation>出力解像度</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>用紙サイズ</translation>
    </message>
    <message>
        <source>Media Size</source>
        <translation>用紙サイズ</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>用紙サイズ</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>用紙の種類</translation>
    </message>
    <message>
        <source>Paper Type</source>
        <translation>用紙の種類</translation>
    </message>
    <message>
        <source>Media Source</source>
        <translation>給紙装置</translation>
    </message>
    <message>
        <source>Input Slot</source>
        <translation>給紙装置</translation>
    </message>
    <message>
        <source>Paper Source</source>
        <translation>給紙装置</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>両面印刷</translation>
    </message>
    <message>
        <source>2-Sided Printing</source>
        <translation>両面印刷</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>カラーモード</translation>
    </message>
    <message>
        <source>Color Model</source>
        <translation>カラーモード</translation>
    </message>
    <message>
        <source>Print Quality</source>
        <translation>印刷品質</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Installable Options</source>
        <translation>取り付けオプション</translation>
    </message>
    <message>
        <source>Options Installed</source>
        <translation>取り付けオプション</translation>
    </message>
    <message>
        <source>Toner Saving</source>
        <translation>トナー節約</translation>
    </message>
    <message>
        <source>Long-Edge (Portrait)</source>
        <translation>長辺とじ</translation>
    </message>
    <message>
        <source>Short-Edge (Landscape)</source>
        <translation>短辺とじ</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>自動選択</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Plain Paper</source>
        <translation>普通紙</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>下書き</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高品質</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>On</source>
        <translation>する</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>US レター</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>レター</translation>
    </message>
    <message>
        <source>US Legal</source>
        <translation>US リーガル</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>リーガル</translation>
    </message>
    <message>
        <source>Executive</source>
        <translation>エグゼクティブ</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>レジャー</translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation>タブロイド</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>タブロイド エクストラ</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>フォリオ</translation>
    </message>
    <message>
        <source>Quarto</source>
        <translation>クォート</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>ステートメント</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>スーパー A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>スーパー B</translation>
    </message>
    <message>
        <source>Arch A</source>
        <translation>建築 A</translation>
    </message>
    <message>
        <source>Arch B</source>
        <translation>建築 B</translation>
    </message>
    <message>
        <source>Arch C</source>
        <translation>建築 C</translation>
    </message>
    <message>
        <source>Arch D</source>
        <translation>建築 D</translation>
    </message>
    <message>
        <source>Arch E</source>
        <translation>建築 E</translation>
    </message>
    <message>
        <source>Envelope #10</source>
        <translation>封筒 #10</translation>
    </message>
    <message>
        <source>Envelope #9</source>
        <translation>封筒 #9</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>封筒 C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>封筒 C6</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>封筒 DL</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>封筒 モナーク</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>封筒 B5</translation>
    </message>
    <message>
        <source>Envelope Chou3</source>
        <translation>長形3号封筒</translation>
    </message>
    <message>
        <source>Envelope Chou4</source>
        <translation>長形4号封筒</translation>
    </message>
    <message>
        <source>Envelope Kaku2</source>
        <translation>角形2号封筒</translation>
    </message>
    <message>
        <source>Envelope You4</source>
        <translation>洋形4号封筒</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>はがき</translation>
    </message>
    <message>
        <source>Japanese Postcard</source>
        <translation>はがき</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>往復はがき</translation>
    </message>
    <message>
        <source>Japanese Double Postcard</source>
        <translation>往復はがき</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
</context>
</TS>
