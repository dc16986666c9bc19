// The accounting-firm register: the legal-entity template's screen with the
// accountant block beside the firm's CNPJ and the rows the firm has not
// (kind, class, trade name, label, state registration, indicator) left off.
#include "registers/contador/contador.h"

#include "registers/common/cadastro_teclas.h"

#include <QFormLayout>

namespace korv {

namespace {

// Hides a row of the data frame: the widget and every cell beside it.
void ocultarLinha(QGridLayout *g, QWidget *w) {
    const int i = g->indexOf(w);
    if (i < 0) return;
    int linha, coluna, linhas, colunas;
    g->getItemPosition(i, &linha, &coluna, &linhas, &colunas);
    for (int c = 0; c < g->columnCount(); ++c)
        if (QLayoutItem *item = g->itemAtPosition(linha, c); item && item->widget()) item->widget()->hide();
}

}  // namespace

BlocoContador::BlocoContador(TelaEntidade &t) : QObject(&t), m_tela(t) {
    FRACONTADOR = new QGroupBox(QStringLiteral("CONTADOR RESPONSAVEL"), t.FRACLIENTE);
    FRACONTADOR->setObjectName(QStringLiteral("FRACONTADOR"));
    auto *f = new QFormLayout(FRACONTADOR);
    TXTCONTADOR = new QLineEdit(FRACONTADOR);
    TXTCONTADOR->setObjectName(QStringLiteral("TXTCONTADOR"));
    TXTCONTADOR->setMaxLength(60);
    TXTCONTADOR->setToolTip(QStringLiteral("NOME DO CONTADOR RESPONSAVEL"));
    TXTCRC = new QLineEdit(FRACONTADOR);
    TXTCRC->setObjectName(QStringLiteral("TXTCRC"));
    TXTCRC->setMaxLength(20);
    TXTCRC->setToolTip(QStringLiteral("CRC - REGISTRO DO CONTADOR NO CONSELHO REGIONAL DE CONTABILIDADE"));
    f->addRow(QStringLiteral("NOME DO CONTADOR .:"), TXTCONTADOR);
    // The accountant's CPF leaves the firm's document row for this block.
    f->addRow(QStringLiteral("CPF .:"), t.MSKCPF);
    f->addRow(QStringLiteral("CRC .:"), TXTCRC);
    QGridLayout *g = t.gradeDados;
    // Right under the firm's CNPJ.
    g->addWidget(FRACONTADOR, g->rowCount(), 0, 1, 4);
    g->setRowStretch(g->rowCount(), 1);
    for (QWidget *w : std::initializer_list<QWidget *>{t.CMBCADASTRO, t.CMBCLASSE, t.TXTFANTASIA, t.TXTETIQUETA,
                                                       t.TXTIE->parentWidget(), t.CMBINDICADORIE})
        ocultarLinha(g, w);
    // Enter leads from the office's name to the accountant, from the
    // accountant to the CPF, from the CPF to the CNPJ and from the CNPJ to
    // the CRC.
    auto enter = [](QWidget *proximo, RegraTecla resto) {
        return [=](int k) {
            if (k == 13) {
                if (proximo->isEnabled()) proximo->setFocus();
                return k;
            }
            return resto(k);
        };
    };
    regraTeclas(t.TXTNOMECLIENTE, enter(TXTCONTADOR, semPonto));
    // The accountant's name takes every key (an abbreviated name keeps its
    // full stops); Enter there does nothing.
    regraTeclas(TXTCONTADOR, [](int k) { return k; });
    regraTeclas(t.MSKCPF, enter(t.MSKCNPJ, soDigitos));
    regraTeclas(t.MSKCNPJ, enter(TXTCRC, digitosEMaiusculas));
    regraTeclas(TXTCRC, soDigitos);
}

void BlocoContador::blocoLimpar() {
    for (QLineEdit *t : {TXTCONTADOR, TXTCRC})
        if (m_tela.limpeza().limpa(t->objectName())) t->clear();
}

void BlocoContador::blocoMostrarObjetos() {
    // Both documents show whatever the shared layout did with the class's.
    m_tela.LBLMCPFCNPJ->setText(QStringLiteral("CNPJ:"));
    for (QWidget *w : std::initializer_list<QWidget *>{m_tela.LBLMCPFCNPJ, m_tela.MSKCNPJ, m_tela.MSKCPF}) w->show();
}

void BlocoContador::blocoDoRegistro(const RegistroEntidade &r) {
    TXTCONTADOR->setText(r.texto(QStringLiteral("NOME_CONTADOR")));
    TXTCRC->setText(r.texto(QStringLiteral("CRC")));
    for (auto [m, coluna] : {std::pair{m_tela.MSKCNPJ, "CNPJ"}, std::pair{m_tela.MSKCPF, "CPF"}}) {
        const QString v = r.texto(QLatin1String(coluna));
        m->setMaskText(v.isEmpty() ? m->textoVazio() : v);
    }
}

void BlocoContador::blocoParaRegistro(RegistroEntidade &r) {
    r.definir(QStringLiteral("NOME_CONTADOR"), textoOuNulo(TXTCONTADOR->text()));
    r.definir(QStringLiteral("CRC"), textoOuNulo(TXTCRC->text()));
    r.definir(QStringLiteral("CNPJ"), m_tela.MSKCNPJ->Text());
    r.definir(QStringLiteral("CPF"), m_tela.MSKCPF->Text());
}

SIS_FRMCADASTRO_CONTADOR::SIS_FRMCADASTRO_CONTADOR()
    : TelaJuridica(perfilContador()), LBLCBS(endPrincipal->LBLcBAIRRO) {
    contador = new BlocoContador(*this);
    TXTCONTADOR = contador->TXTCONTADOR;
    TXTCRC = contador->TXTCRC;
    adicionarBloco(contador);
}

}  // namespace korv
