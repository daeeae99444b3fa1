// TLabel: a text control. It draws its Text in its font, aligned left or
// right and centred vertically, in the look of the style named by
// StyleLookup. It ignores the mouse.
//
// A style's glow may reach beyond the label's rectangle, so the widget is
// larger than the label by kGlowMargin on every side; BoundsRect() is the
// label's own rectangle in its parent.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

class TStyleBook;

enum class TTextAlign { Leading, Center, Trailing };

class TLabel : public QWidget
{
public:
    static constexpr int kGlowMargin = 13;

    explicit TLabel(QWidget *parent);

    void setBounds(int left, int top, int width, int height);
    QRect BoundsRect() const { return m_bounds; }

    const QString &Text() const { return m_text; }
    void setText(const QString &text);

    TTextAlign TextAlign() const { return m_textAlign; }
    void setTextAlign(TTextAlign align);

    const QFont &Font() const { return m_font; }
    void setFont(const QFont &font);

    const QString &StyleLookup() const { return m_styleLookup; }
    void setStyleLookup(const QString &styleLookup);
    void setStyleBook(const TStyleBook *styleBook);

    // The label's own rectangle inside the widget.
    QRect textRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect m_bounds;
    QString m_text;
    TTextAlign m_textAlign = TTextAlign::Leading;
    QFont m_font;
    QString m_styleLookup;
    const TStyleBook *m_styleBook = nullptr;
};
