#include "catalogue/comum.h"

#include <QLocale>
#include <QVariant>

namespace korv::catalogo {

QPushButton *botaoBarra(QWidget *pai, const char *nome, const QString &texto, int l) {
    auto *b = botao(pai, nome, texto, l, 0, 1000, 1000);
    // A caption wider than the button goes on two lines, broken at the
    // blank nearest its middle.
    QString t = texto;
    if (b->fontMetrics().horizontalAdvance(QString(t).remove(QLatin1Char('&'))) > b->width() - 8) {
        int melhor = -1;
        for (int i = 0; i < t.size(); ++i)
            if (t[i] == QLatin1Char(' ') && (melhor < 0 || qAbs(i - t.size() / 2) < qAbs(melhor - t.size() / 2))) melhor = i;
        if (melhor > 0) {
            t[melhor] = QLatin1Char('\n');
            t.replace(QStringLiteral("\n "), QStringLiteral("\n"));
            b->setText(t);
        }
    }
    return b;
}

QPushButton *botao(QWidget *pai, const char *nome, const QString &texto, int l, int t, int lar, int alt) {
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    colocar(b, l, t, lar, alt);
    return b;
}

QLabel *rotulo(QWidget *pai, const char *nome, const QString &texto, int l, int t, int lar, int alt) {
    auto *r = new QLabel(texto, pai);
    if (nome) r->setObjectName(QString::fromLatin1(nome));
    r->setWordWrap(true);
    colocar(r, l, t, lar, alt);
    return r;
}

QGroupBox *quadro(QWidget *pai, const char *nome, const QString &texto, int l, int t, int lar, int alt) {
    auto *q = new QGroupBox(texto, pai);
    q->setObjectName(QString::fromLatin1(nome));
    colocar(q, l, t, lar, alt);
    return q;
}

QComboBox *combo(QWidget *pai, const char *nome, int l, int t, int lar, int alt) {
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    colocar(c, l, t, lar, alt);
    return c;
}

void encher(QComboBox *c, const std::function<void()> &filler) {
    c->clear();
    filler();
    c->setCurrentIndex(-1);
    c->setEditText(QString());
}

QString percentual(double v) { return QLocale().toString(v, 'f', 2); }

QString percentual(qint64 parte, qint64 total) {
    return percentual(total == 0 ? 0.0 : double(parte) * 100.0 / double(total));
}

void ContagemStatus::contar(const QVariant &idpse) {
    ++total;
    bool ok = false;
    const qlonglong v = idpse.isNull() ? 0 : idpse.toLongLong(&ok);
    if (ok && v >= 1 && v <= 11)
        ++porStatus[size_t(v - 1)];
    else
        ++semStatus;
}

QString TEXTO_AUX;

const char *const LEGENDA_STATUS[11] = {
    "00%-IT-PROCESSO NOVO-AGUARDA IMPLANTAR",
    "10%-IP-PROCESSO IMPLANTADO PARCIAL-PEQUENAS IMPLANTAÇOES",
    "20%-IR-SISTEMA IMPLEMENTADO EM VERSAO ANTERIOR AGUARDA ATUALIZAÇÃO",
    "30%-IJ-SISTEMA IMPLEMENTADO EM VERSAO ANTERIOR -ATUALIZANDO",
    "40%-IK-SISTEMA IMPLEMENTADO EM VERSAO ANTERIOR -ATUALIZADO-AG TESTES",
    "50%-IS-IMPLANTADO PARCIAL-FALTA TERMINO DE ROTINAS",
    "60%-AT-AGUARDA TESTES DO PRC-PSE ",
    "70%-OK-PRONTO -AGUARDA HOMOLOGAÇÃO E DOCUMENTAÇÃO",
    "80%-HA-HOMOLOGADO-AGUARDA IMPLEMENTAR DOCUMENTAÇÃO",
    "90%-HI-HOMOLOGADO-IMPLEMENTANDO DOCUMENTAÇÃO",
    "100%-HD-HOMOLOGADO-DOCUMENTADO-OK",
};

}  // namespace korv::catalogo
