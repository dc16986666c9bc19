// The supplier register's search with a search text pasted with control
// characters.
#include "fixture_fornecedor.h"
#include "ui/painel_pesquisa.h"

#include <QRadioButton>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

const QString CONSULTAR = u"CRS02-CONSULTAR FORNECEDOR"_s;

class FornecedorPesquisa : public FornecedorTeste {};

// A search text pasted with a control character (a NUL, a tab, a line
// break, an escape, DEL, a C1 control, CHAR(1)) searches as if it had not
// been typed: by any part and by the end, where the name index is asked
// (each engine's full-text parser stopped at a NUL and the program
// ended), by the beginning and by a text criterion. No message, no end.
TEST_P(FornecedorPesquisa, CaractereDeControleNaPesquisaContaComoNaoDigitado) {
    sql("INSERT INTO SIS_RS_FORNECEDOR (IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, CLASSE, NUMERO, SPS, SIT_REG) "
        "VALUES (1, 4, 'CONSTRUÇÃO SILVA LTDA', 'SILVA OBRAS', 'J', '1500', 833, 'E')");
    sql("INSERT INTO SIS_RS_FORNECEDOR (IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, CLASSE, NUMERO, IDcep, SPS, SIT_REG) "
        "VALUES (1, 4, 'PADARIA SÃO JOÃO', 'PÃO QUENTE', 'J', '22', 9001, 833, 'E')");
    auto &t = abrirFornecedor();
    operacao(t, CONSULTAR);
    auto *p = t.pesquisa;
    auto nomes = [&] {
        QStringList l;
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) l << t.GRIDDADOS->TextMatrix(r, 1);
        return l;
    };
    const QStringList silva{u"CONSTRUÇÃO SILVA LTDA"_s}, padaria{u"PADARIA SÃO JOÃO"_s};
    const struct {
        const char *por;
        QRadioButton *modo;
        QString texto;
        QStringList esperados;
    } casos[] = {
        {"RAZAO SOCIAL", p->OPTQQPARTE, u"SILVA"_s, silva}, {"RAZAO SOCIAL", p->OPTFIM, u"SILVA LTDA"_s, silva},
        {"RAZAO SOCIAL", p->OPTCOMECA, u"PADARIA"_s, padaria}, {"FANTASIA", p->OPTQQPARTE, u"QUENTE"_s, padaria},
        {"FANTASIA", p->OPTFIM, u"OBRAS"_s, silva},
    };
    const QChar controles[] = {QChar(0), QChar(u'\t'), QChar(u'\n'), QChar(0x1b), QChar(0x7f), QChar(0x85), QChar(1)};
    for (const auto &c : casos) {
        escolher(p->CMBPESQUISARPOR, QString::fromLatin1(c.por));
        c.modo->setChecked(true);
        for (const QChar ch : controles)
            for (const qsizetype onde : {qsizetype(0), c.texto.size() / 2, c.texto.size()}) {
                QString texto = c.texto;
                texto.insert(onde, ch);
                SCOPED_TRACE(QStringLiteral("%1 %2 U+%3 em %4").arg(QLatin1String(c.por), c.texto).arg(int(ch.unicode()), 4, 16, QLatin1Char('0')).arg(qlonglong(onde)).toStdString());
                t.GRIDDADOS->setRows(1);
                dlg->limpar();
                p->TXTPESQUISA->setText(texto);
                EXPECT_NO_THROW(QTest::keyClick(p->TXTPESQUISA, Qt::Key_Return));
                EXPECT_EQ(nomes(), c.esperados);
                EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
            }
    }
    // A criterion typed as text: the street number, and the code, a whole
    // number (the supplier's code compares its main address's postal-code row).
    const struct {
        const char *criterio;
        QString texto;
        QStringList esperados;
    } criterios[] = {{"ENDEREÇO_NR", u"1500"_s + QChar(0), silva}, {"ENDEREÇO_NR", u"15\t00"_s, silva},
                     {"CODIGO", u"9001\r\n"_s, padaria}};
    for (const auto &c : criterios) {
        SCOPED_TRACE(c.criterio);
        escolher(p->CMBOPCAO, "OUTROS");
        escolher(p->CMBSELPESQUISA, QString::fromUtf8(c.criterio));
        t.GRIDDADOS->setRows(1);
        dlg->limpar();
        p->TXTOPCAO->setText(c.texto);
        EXPECT_NO_THROW(t.BTPESQUISAR_Click());
        EXPECT_EQ(nomes(), c.esperados);
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
    }
}

KORV_NOS_DOIS_MOTORES(FornecedorPesquisa);

}  // namespace
