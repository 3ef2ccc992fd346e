object FormExplore3: TFormExplore3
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
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 12
  OnCreate = FormCreate
  OnResize = FormResize
  object PanelImage: TPanel
    Left = 0
    Top = 0
    Width = 628
    Height = 427
    Align = alClient
    TabOrder = 1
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
      TabOrder = 1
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
      TabOrder = 2
    end
    object TrackBarD: TTrackBar
      Left = 1
      Top = 83
      Width = 33
      Height = 310
      Align = alLeft
      Orientation = trVertical
      Min = 2
      Max = 25
      PageSize = 5
      LineSize = 1
      Position = 20
      TabOrder = 0
      OnChange = TrackBarChange
    end
    object TrackBarC: TTrackBar
      Left = 1
      Top = 393
      Width = 626
      Height = 33
      Align = alBottom
      Orientation = trHorizontal
      Min = 5
      Max = 30
      PageSize = 5
      LineSize = 1
      Position = 15
      TabOrder = 3
      OnChange = TrackBarChange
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
    TabOrder = 0
    object ButtonLesson: TButton
      Left = 4
      Top = 288
      Width = 100
      Height = 25
      Caption = '授業へ'
      TabOrder = 0
      OnClick = ButtonLessonClick
    end
    object PanelClose: TPanel
      Left = 1
      Top = 376
      Width = 107
      Height = 50
      Align = alBottom
      BevelOuter = bvNone
      TabOrder = 1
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
        OnClick = ButtonCloseClick
      end
    end
  end
end
