object FormMain: TFormMain
  Left = 0
  Top = 0
  Caption = '「Kelvaro」プログラムのための予備知識'
  ClientHeight = 427
  ClientWidth = 737
  Color = clBtnFace
  Constraints.MinHeight = 380
  Constraints.MinWidth = 480
  Font.Charset = SHIFTJIS_CHARSET
  Font.Color = clBlack
  Font.Height = -12
  Font.Name = 'ＭＳ Ｐゴシック'
  Font.Style = []
  KeyPreview = True
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 12
  OnCreate = FormCreate
  OnKeyDown = FormKeyDown
  OnResize = FormResize
  object PanelImage: TPanel
    Left = 0
    Top = 0
    Width = 628
    Height = 427
    Align = alClient
    TabOrder = 0
    object PanelToi: TPanel
      Left = 1
      Top = 1
      Width = 626
      Height = 41
      Align = alTop
      Alignment = taLeftJustify
      BevelOuter = bvSpace
      Color = clWhite
      Font.Charset = SHIFTJIS_CHARSET
      Font.Color = clBlack
      Font.Height = -24
      Font.Name = 'ＭＳ Ｐ明朝'
      Font.Style = []
      TabOrder = 3
    end
    object PanelHint: TPanel
      Left = 1
      Top = 42
      Width = 626
      Height = 41
      Align = alTop
      Alignment = taLeftJustify
      BevelOuter = bvSpace
      Color = clWhite
      Font.Charset = SHIFTJIS_CHARSET
      Font.Color = clBlack
      Font.Height = -24
      Font.Name = 'ＭＳ Ｐ明朝'
      Font.Style = []
      TabOrder = 4
    end
    object TrackBarUnit: TTrackBar
      Left = 1
      Top = 83
      Width = 33
      Height = 343
      Hint = '爪を移動すると拡大・縮小します'
      Align = alLeft
      Orientation = trVertical
      Min = 1
      Max = 63
      PageSize = 4
      LineSize = 1
      Frequency = 1
      Position = 20
      ParentShowHint = False
      SelEnd = 0
      SelStart = 0
      ShowHint = True
      TabOrder = 0
      ThumbLength = 16
      TickMarks = tmTopLeft
      TickStyle = tsAuto
      Visible = False
      OnChange = TrackBarUnitChange
    end
    object ScrollBarYoko: TScrollBar
      Left = 1
      Top = 409
      Width = 626
      Height = 17
      Align = alBottom
      Kind = sbHorizontal
      Min = -127
      Max = 127
      PageSize = 0
      TabOrder = 1
      Visible = False
      OnScroll = ScrollBarTateScroll
    end
    object ScrollBarTate: TScrollBar
      Left = 610
      Top = 83
      Width = 17
      Height = 326
      Align = alRight
      Kind = sbVertical
      Min = -127
      Max = 127
      PageSize = 0
      TabOrder = 2
      Visible = False
      OnScroll = ScrollBarTateScroll
    end
  end
  object PanelMain: TPanel
    Left = 628
    Top = 0
    Width = 109
    Height = 427
    Align = alRight
    Font.Charset = SHIFTJIS_CHARSET
    Font.Color = clWindowText
    Font.Height = -16
    Font.Name = 'ＭＳ ゴシック'
    Font.Style = [fsBold]
    TabOrder = 1
    object ButtonNext: TButton
      Tag = 1
      Left = 24
      Top = 288
      Width = 75
      Height = 25
      Caption = '次へ'
      TabOrder = 1
      OnClick = ButtonNextClick
    end
    object PanelClose: TPanel
      Left = 1
      Top = 376
      Width = 107
      Height = 50
      Align = alBottom
      BevelOuter = bvNone
      TabOrder = 0
      object ButtonClose: TButton
        Left = 11
        Top = 1
        Width = 96
        Height = 30
        Anchors = [akTop, akRight]
        Caption = '終了'
        Font.Charset = SHIFTJIS_CHARSET
        Font.Color = clWindowText
        Font.Height = -16
        Font.Name = 'ＭＳ ゴシック'
        Font.Style = [fsBold]
        TabOrder = 0
        TabStop = False
        OnClick = ButtonCloseClick
      end
    end
  end
end
