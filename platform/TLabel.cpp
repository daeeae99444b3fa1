#include "TLabel.h"

#include "TStyleBook.h"

#include <QPainter>

namespace {

const QColor kTextFill(0x7F, 0xFF, 0x00); // chartreuse

Qt::Alignment alignmentOf(TTextAlign align)
{
    switch (align) {
    case TTextAlign::Leading:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case TTextAlign::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case TTextAlign::Trailing:
        return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

TLabel::TLabel(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void TLabel::setBounds(int left, int top, int width, int height)
{
    m_bounds = QRect(left, top, width, height);
    setGeometry(m_bounds.adjusted(-kGlowMargin, -kGlowMargin, kGlowMargin, kGlowMargin));
}

void TLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void TLabel::setTextAlign(TTextAlign align)
{
    if (align == m_textAlign)
        return;
    m_textAlign = align;
    update();
}

void TLabel::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    update();
}

void TLabel::setStyleLookup(const QString &styleLookup)
{
    if (styleLookup == m_styleLookup)
        return;
    m_styleLookup = styleLookup;
    update();
}

void TLabel::setStyleBook(const TStyleBook *styleBook)
{
    if (styleBook == m_styleBook)
        return;
    m_styleBook = styleBook;
    update();
}

QRect TLabel::textRect() const
{
    return rect().adjusted(kGlowMargin, kGlowMargin, -kGlowMargin, -kGlowMargin);
}

void TLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(m_font);
    painter.setPen(kTextFill);
    painter.drawText(textRect(), static_cast<int>(alignmentOf(m_textAlign)), m_text);
}
